#pragma once

#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SingleInstance.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace vellomir {

class PlayerEvents;
struct EnemyKill;

/// The hints of a first minute, in the order a new player meets their subjects.
enum class FirstRunHint {
    katana = 0,    ///< the first enemies come: the katana cuts them down
    firstFarm = 1, ///< the first Farm can be bought
    research = 2,  ///< research has opened
    done = 3,      ///< every hint was followed, or the player skipped them
};

/// What the hints look at, read from the game each frame.
struct HintSituation {
    /// Play runs in the normal game (not the first choice, the pause menu or a challenge).
    bool playing = false;
    /// The player has cut an enemy down with the katana since the last look.
    bool katanaKill = false;
    bool farmOwned = false;
    bool farmAffordable = false;
    /// The research tab is in the menu.
    bool researchTabShown = false;
    /// The research tab has been open at some time in this run (a player who looked before the hint came
    /// needs no hint).
    bool researchTabSeen = false;
};

/// The next hint once the player did what `step` asks (several at once when the player was ahead of the
/// hints); the same step otherwise.
FirstRunHint HintAfter(FirstRunHint step, const HintSituation& now);
/// The hint on screen at `step`, if any: a hint shows only once its subject is there to act on.
std::optional<FirstRunHint> HintShown(FirstRunHint step, const HintSituation& now);
/// The hint's name as it is stored and handed to the interface ("katana", "firstFarm", ...).
std::string_view HintName(FirstRunHint hint);

/// The first-run hint sequence: the katana as the first enemies come, the first Farm once it can be bought,
/// research once it opens. Each shows until the player does what it says (the real press, the real
/// purchase, the real tab), and the player may skip them all. A save sees them once: the step reached is
/// kept beside the record, in the entry "firstRunHints". A save from before the hints that already owns a
/// building or has ascended starts past them.
class FirstRunHints : public Component, public SingleInstance<FirstRunHints> {
public:
    static constexpr const char* kEntryKey = "firstRunHints";

    /// Shared by every scene of one run of the game: a reloaded scene goes on where the player was.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;
        FirstRunHint step = FirstRunHint::katana;
        bool restored = false;
    };
    static State& state();

    /// The hint on screen now, if any.
    std::optional<FirstRunHint> Shown() const { return shown_; }
    /// The player does not want the hints: none shows again on this save.
    void Skip();

    /// The stored form; the step from it (a missing or unreadable entry is a save from before the hints).
    static nlohmann::ordered_json ToJson(FirstRunHint step);
    static std::optional<FirstRunHint> FromJson(const nlohmann::ordered_json* entry);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Kill(const EnemyKill& kill);
    HintSituation Look();

    std::optional<FirstRunHint> shown_;
    bool katanaKill_ = false;
    bool researchTabSeen_ = false;
    Handle<PlayerEvents> playerEvents_;
    SubscriptionToken killToken_ = 0;
};

} // namespace vellomir
