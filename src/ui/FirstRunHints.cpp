/*
 * Leads a new player through a fixed order of hints. Awake restores the step once per run from the
 * entry kept beside the save, and OnEnable registers the kill listener and the writer of that
 * entry. Each Update gathers a HintSituation with Look, moves the step with HintAfter and picks
 * what to display with HintShown. The step lives in the runtime state, so it outlasts a scene,
 * while the kill and tab flags belong to the component.
 */
#include "ui/FirstRunHints.h"

#include "core/Data.h"
#include "core/MainControllerState.h"
#include "core/PlayerEvents.h"
#include "engine/Runtime.h"
#include "persistence/SaveLoadManager.h"
#include "progression/BuildingManager.h"
#include "ui/HUDSideMenu.h"

#include <array>

namespace vellomir {

namespace {

constexpr int farm = 0;
// Indexed by the enum's value in HintName and FromJson, so the order must match FirstRunHint; the
// texts are also what saves hold.
constexpr std::array<std::string_view, 4> hintNames{"katana", "firstFarm", "research", "done"};

// A save from before the hints whose player is already past the first minute.
bool PastTheFirstMinute(const PlayerData& record) {
    return record.ascendedTimesLifetime > 0 || BuildingManager::TotalBuildingLevels(record) > 0;
}

} // namespace

FirstRunHint HintAfter(FirstRunHint step, const HintSituation& now) {
    // Separate ifs rather than a chain let one call pass several steps: from katana, with
    // katanaKill and farmOwned true and researchTabSeen false, the result is research.
    if (step == FirstRunHint::katana && now.katanaKill) {
        step = FirstRunHint::firstFarm;
    }
    if (step == FirstRunHint::firstFarm && now.farmOwned) {
        step = FirstRunHint::research;
    }
    if (step == FirstRunHint::research && now.researchTabSeen) {
        step = FirstRunHint::done;
    }
    return step;
}

std::optional<FirstRunHint> HintShown(FirstRunHint step, const HintSituation& now) {
    if (!now.playing) {
        return std::nullopt;
    }
    switch (step) {
    case FirstRunHint::katana:
        return step;
    case FirstRunHint::firstFarm:
        return now.farmAffordable ? std::optional(step) : std::nullopt;
    case FirstRunHint::research:
        return now.researchTabShown ? std::optional(step) : std::nullopt;
    case FirstRunHint::done:
        break;
    }
    return std::nullopt;
}

std::string_view HintName(FirstRunHint hint) {
    return hintNames[static_cast<std::size_t>(hint)];
}

FirstRunHints::State& FirstRunHints::state() {
    return Runtime::State<State>();
}

nlohmann::ordered_json FirstRunHints::ToJson(FirstRunHint step) {
    return {{"next", HintName(step)}};
}

std::optional<FirstRunHint> FirstRunHints::FromJson(const nlohmann::ordered_json* entry) {
    // A malformed entry or an unknown name gives nullopt in the end, which Awake treats like a
    // save without the entry.
    if (entry == nullptr || !entry->is_object()) {
        return std::nullopt;
    }
    const auto next = entry->find("next");
    if (next == entry->end() || !next->is_string()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < hintNames.size(); ++i) {
        if (next->get<std::string>() == hintNames[i]) {
            return static_cast<FirstRunHint>(i);
        }
    }
    return std::nullopt;
}

void FirstRunHints::Awake() {
    // Restoring happens once per run: after a scene reload the live step may be ahead of the
    // loaded entry and must not be overwritten.
    if (state().restored) {
        return;
    }
    state().restored = true;
    const SaveLoadManager* saves = SaveLoadManager::instance();
    const std::optional<FirstRunHint> stored =
        FromJson(saves != nullptr ? saves->LoadedBeside(kEntryKey) : nullptr);
    if (stored) {
        state().step = *stored;
    } else if (Data::data() != nullptr && PastTheFirstMinute(*Data::data())) {
        state().step = FirstRunHint::done;
    }
}

void FirstRunHints::OnEnable() {
    if (PlayerEvents* events = PlayerEvents::instance()) {
        // The handle remembers the hub subscribed to, so OnDisable gives the token back to that
        // one.
        playerEvents_ = Handle<PlayerEvents>(events);
        killToken_ = events->OnEnemyDestroy.Subscribe([this](const EnemyKill& kill) { Kill(kill); });
    }
    if (SaveLoadManager* saves = SaveLoadManager::instance()) {
        saves->KeepBeside(kEntryKey, [] { return ToJson(state().step); });
    }
}

void FirstRunHints::OnDisable() {
    if (PlayerEvents* events = playerEvents_.Get()) {
        events->OnEnemyDestroy.Unsubscribe(killToken_);
    }
    playerEvents_ = {};
    if (SaveLoadManager* saves = SaveLoadManager::instance()) {
        saves->StopKeepingBeside(kEntryKey);
    }
}

void FirstRunHints::Kill(const EnemyKill& kill) {
    if (kill.ability == Ability::katanaSlash) {
        katanaKill_ = true;
    }
}

HintSituation FirstRunHints::Look() {
    const MainControllerState& session = MainControllerState::Live();
    HintSituation now;
    now.playing = session.bootupDone && !session.gamePaused && session.gameMode == GameMode::normal;
    now.katanaKill = katanaKill_;
    now.farmOwned = Data::data() != nullptr && Data::data()->buildingLevel[farm] > 0;
    now.farmAffordable =
        BuildingManager::instance() != nullptr && BuildingManager::instance()->Quote(farm).affordable;
    if (HUDSideMenu* menu = HUDSideMenu::instance()) {
        now.researchTabShown = menu->TabButton(MenuTabs::upgrades).shown;
    }
    // Latched, so a visit to the tab counts even when the research step comes much later.
    researchTabSeen_ = researchTabSeen_ || (HUDSideMenu::state().menuOpen &&
                                            HUDSideMenu::state().menuTabActive == MenuTabs::upgrades);
    now.researchTabSeen = researchTabSeen_;
    return now;
}

void FirstRunHints::Update() {
    if (state().step == FirstRunHint::done) {
        shown_.reset();
        return;
    }
    const HintSituation now = Look();
    // Look has copied the flag, so it is cleared each frame: a kill counts only for the next look.
    katanaKill_ = false;
    state().step = HintAfter(state().step, now);
    shown_ = HintShown(state().step, now);
}

void FirstRunHints::Skip() {
    state().step = FirstRunHint::done;
    shown_.reset();
    if (SaveLoadManager* saves = SaveLoadManager::instance()) {
        saves->RequestSave();
    }
}

} // namespace vellomir
