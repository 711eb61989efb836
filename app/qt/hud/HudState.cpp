/*
 * Copies what the windows show out of the game's objects into fields, and hands the windows'
 * presses back to the game. Refresh does the reading: it compares each value with the one held,
 * gathers the differences in a few groups and emits one signal per group that changed. The presses
 * change nothing held here; they call the game's own button methods, and the result shows at a
 * later Refresh. ServeTo has to run before an engine's QML first asks for this state, because
 * create only looks up what was left on that engine.
 */
#include "hud/HudState.h"

#include "abilities/AbilityController.h"
#include "achievements/Achievement.h"
#include "achievements/AchievementTexts.h"
#include "core/AbilityEnergy.h"
#include "core/Data.h"
#include "core/PlayerControls.h"
#include "core/PlayerData.h"
#include "core/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "hud/ViewText.h"
#include "localization/LanguageManager.h"
#include "menus/LookImageProvider.h"
#include "progression/BuildingManager.h"
#include "runner/PlayerController.h"
#include "session/MainController.h"
#include "ui/ButtonCustom.h"
#include "ui/DiscoveryHint.h"
#include "ui/HUDManager.h"
#include "ui/HUDScaler.h"
#include "ui/HUDSideMenu.h"
#include "ui/IncomeFromCoinsDisplay.h"
#include "ui/ToastEvent.h"
#include "ui/UIButtonBuyQuantity.h"
#include "ui/UpdateShine.h"

#include <QQmlEngine>
#include <QtDebug>

namespace vellomir {

namespace {
// Where an engine keeps the state its windows read.
constexpr const char* kServedState = "vellomirHudState";

// A missing object counts as hidden, so callers can pass the HUD's pointers without checking them.
bool Shown(const GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

// A control's entrance scale (the unlock animation writes it); 1 when there is none.
double ScaleOf(const GameObject* object) {
    // Only x is read: an animation that changed y alone would not reach the window.
    return object != nullptr ? static_cast<double>(object->transform.localScale.x) : 1.0;
}

QString PhaseName(ToastEvent::Phase phase) {
    switch (phase) {
    case ToastEvent::Phase::opening:
        return QStringLiteral("opening");
    case ToastEvent::Phase::closing:
        return QStringLiteral("closing");
    case ToastEvent::Phase::shown:
        break;
    }
    // Reached by the shown phase and by a value the switch does not name, so the window gets one
    // of these three words in either case.
    return QStringLiteral("shown");
}

} // namespace

HudState::HudState(QString iconFolderUrl, QObject* parent)
    : QObject(parent), iconFolderUrl_(std::move(iconFolderUrl)) {}

// The engine holds only a pointer, in a dynamic property. This object must therefore outlive the
// engine's use of it.
void HudState::ServeTo(QQmlEngine& engine) {
    engine.setProperty(kServedState, QVariant::fromValue(this));
}

// QML calls this factory for its singleton. An engine without the property yields an invalid
// variant, which converts to a null pointer, and that case ends in the warning.
HudState* HudState::create(QQmlEngine* engine, QJSEngine* /*scriptEngine*/) {
    auto* state = engine != nullptr ? engine->property(kServedState).value<HudState*>() : nullptr;
    if (state == nullptr) {
        qWarning() << "The window asked for its HUD before one was given to it.";
        return nullptr;
    }
    // The front end owns the state: unless told so, the engine would delete it with its singletons.
    QJSEngine::setObjectOwnership(state, QJSEngine::CppOwnership);
    return state;
}

QString HudState::rich(const QString& text, double pixels) const {
    return RichTextToQt(text.toStdString(), {pixels});
}

// The second argument is not used for the lookup; the language comes from the table. A QML binding
// that passes the language property depends on it, and so is evaluated again when the language
// changes.
QString HudState::tr(const QString& key, const QString& /*language*/) {
    const std::string& language = LanguageManager::state().table.CurrentLanguage();
    // Before a language is chosen nothing is looked up or cached, so no label from that time can
    // stay behind in the cache.
    if (language.empty()) {
        return {};
    }
    // The cache holds the labels of one language. It is emptied at the first lookup after a
    // switch, or the old language's texts would go on being returned for the same keys.
    if (language != labelsLanguage_) {
        labelsLanguage_ = language;
        labels_.clear();
    }
    auto found = labels_.find(key);
    if (found == labels_.end()) {
        found = labels_.emplace(key, ViewText(LanguageManager::GetTranslation(key.toStdString()))).first;
    }
    return found->second;
}

namespace {

const char* EnergyColourName(HUDManager::EnergyTextColour colour) {
    switch (colour) {
    case HUDManager::EnergyTextColour::green:
        return "green";
    case HUDManager::EnergyTextColour::red:
        return "red";
    case HUDManager::EnergyTextColour::white:
        break;
    }
    // White is also the answer for a value the switch does not name.
    return "white";
}

// The window tells the cues apart by these words, and an empty one means that there is no cue. A
// new cue needs its own case here, or it reads as none.
const char* EventCueName(HUDManager::EventCue cue) {
    switch (cue) {
    case HUDManager::EventCue::none:
        return "";
    case HUDManager::EventCue::blessing:
        return "blessing";
    case HUDManager::EventCue::greatBlessing:
        return "greatBlessing";
    case HUDManager::EventCue::luckyCoins:
        return "luckyCoins";
    case HUDManager::EventCue::frenzy:
        return "frenzy";
    case HUDManager::EventCue::gemstoneFever:
        return "gemstoneFever";
    }
    return "";
}

// The pictures of the gemstones collected between two counts, a few of each kind at most (a loaded or
// replaced record is not a kill).
QStringList GemstonePictures(const std::array<int, 4>& before, const std::array<int, 4>& now) {
    // The order must match the counts Refresh collects: emerald, sapphire, ruby, diamond. A
    // different order would show the wrong gem.
    static constexpr const char* kPictures[] = {"pickup/emerald", "pickup/sapphire", "pickup/ruby",
                                                "pickup/diamond"};
    constexpr int kMostOfAKind = 3;
    QStringList pictures;
    for (std::size_t kind = 0; kind < now.size(); ++kind) {
        // A negative earlier count means none is known yet and gives no pictures. Otherwise the
        // rise is held within 0 to 3: from 5 to 9 gives 3 pictures, from 5 to 6 gives 1, and a
        // fall from 5 to 2 gives 0.
        const int gained = before[kind] < 0 ? 0 : std::clamp(now[kind] - before[kind], 0, kMostOfAKind);
        for (int gem = 0; gem < gained; ++gem) {
            pictures.push_back(LookImageProvider::Source(kPictures[kind]));
        }
    }
    return pictures;
}

} // namespace

// Meant to run once per frame, since the gold count advances by a frame's time at each call.
// Without a HUD manager ready_ turns false and the fields read from it keep their last values,
// while the parts after that block are still refreshed.
void HudState::Refresh() {
    Changes changes;
    const HUDManager* hud = HUDManager::instance();
    Set(ready_, hud != nullptr, changes.game);
    bool languageChanged = false;
    // The language has a flag of its own because the discovery hint below must be rebuilt for it;
    // the flag is then folded into the game group.
    Set(language_, ViewText(LanguageManager::state().table.CurrentLanguage()), languageChanged);
    changes.game = changes.game || languageChanged;
    if (hud != nullptr) {
        if (const PlayerData* record = Data::data().get()) {
            // Next compares with the amount of its previous call, so a second call in a frame
            // would run the count too fast. At 100 gold a second and a frame of 0.02 s the steady
            // allowance is 2 x 100 x 0.02 = 4: a rise of 3 shows at once, while a rise of 50
            // counts up over 0.6 s.
            const double shownGold =
                goldCount_.Next(record->GoldNow(), BuildingManager::state().moneyPerSecond,
                                Time::state().deltaTime, PlayerControls::Live().reducedMotion);
            Set(gold_, ViewText(hud->MoneyTextOf(shownGold)), changes.economy);
        }
        Set(goldPerSecond_, ViewText(hud->moneyPerSecondText), changes.economy);
        Set(goldShown_, Shown(hud->goldIncomeHud), changes.economy);
        Set(speedStepShown_, Shown(hud->speedStepCounterHUD), changes.run);
        Set(speedStep_, ViewText(hud->textSpeedStepNow + "/" + hud->textSpeedStepMax), changes.run);
        Set(coinMultiplierShown_, Shown(hud->speedStepCoinMultiplierHUD), changes.run);
        Set(speedStepScale_, ScaleOf(hud->speedStepCounterHUD), changes.run);
        Set(coinMultiplierScale_, ScaleOf(hud->speedStepCoinMultiplierHUD), changes.run);
        // The multiplier shown is the speed step itself: step 3 reads ×3.
        Set(coinMultiplier_, QStringLiteral("×%1").arg(PlayerController::state().speedStepNow), changes.run);
        Set(doubleIncomeShown_, Shown(hud->doubleIncomeButton), changes.economy);
        Set(doubleIncome_, ViewText(hud->doubleIncomeText), changes.economy);
        Set(vortexShown_, Shown(hud->shurikenVortexButton), changes.run);
        Set(ropeHookShown_, Shown(hud->ropeHookButton), changes.run);
        Set(energyShown_, Shown(hud->energyButton), changes.run);
        Set(energyText_, ViewText(hud->energyTimerText), changes.run);
        Set(energyTextColour_, QString(EnergyColourName(hud->energyTimerColour)), changes.run);
        QStringList timerLines;
        for (const std::string& line : hud->eventTimerLines) {
            timerLines.push_back(ViewText(line));
        }
        Set(eventTimerLines_, std::move(timerLines), changes.run);
        Set(eventCue_, QString(EventCueName(hud->eventCue)), changes.run);
        const ToastEvent* toast = hud->ToastOnScreen();
        Set(toastShown_, toast != nullptr, changes.toast);
        // When no toast is on screen its text, picture and colours keep their last values; only
        // toastShown_ says that it is gone.
        if (toast != nullptr) {
            Set(toastText_, ViewText(toast->textMain), changes.toast);
            Set(toastError_, toast->errorToast, changes.toast);
            Set(toastPhase_, PhaseName(toast->phase()), changes.toast);
            Set(toastProgress_, static_cast<double>(toast->phaseProgress()), changes.toast);
            Set(toastPicture_,
                toast->skin != nullptr ? LookImageProvider::Source(toast->customizationImage) : QString(),
                changes.toast);
            const Color swatch = toast->customizationImageColor;
            // Without a dye the swatch is fully transparent, which also clears the colour of an
            // earlier dye toast.
            Set(toastSwatch_,
                toast->dye != nullptr ? QColor::fromRgbF(swatch.r, swatch.g, swatch.b, swatch.a)
                                      : QColor(Qt::transparent),
                changes.toast);
            const Achievement* achievement = toast->achievement;
            Set(toastAchievementIcon_,
                achievement != nullptr ? ViewText(achievement->icon + ".svg") : QString(), changes.toast);
            const Color rarity = achievement != nullptr ? RarityColor(achievement->rarity) : Color::clear();
            Set(toastRarityColour_, ColourName(rarity), changes.toast);
        }
        Set(buildingsScrollTop_, hud->buildingListScrollToTopRequests, changes.menu);
        research_.Refresh();
        // The tree is read only while its tab shows; the HUD's elixir display every frame.
        ascension_.Refresh(HUDSideMenu::state().menuOpen &&
                           HUDSideMenu::state().menuTabActive == MenuTabs::ascension);
        statistics_.Refresh();
        challenge_.Refresh(HUDSideMenu::state().menuOpen &&
                           HUDSideMenu::state().menuTabActive == MenuTabs::quests);
        // Comes after research_.Refresh() so that the row is looked up in this frame's rows. A
        // negative row becomes 0, the top of the list.
        Set(researchScrollRow_, std::max(0, research_.TierRow(hud->upgradeListScrollTier)), changes.menu);
        Set(researchScrollRequests_, hud->upgradeListScrollRequests, changes.menu);
    }
    // The game counts the cooldown still to run; the bar fills as the katana recharges.
    // The game counts the cooldowns still to run; the controls fill as they recharge.
    Set(vortexReadiness_,
        1.0 - static_cast<double>(AbilityController::state().shurikenVortexCooldownNowPercent), changes.run);
    // A quarter of the cooldown still to run, 0.25, gives a readiness of 0.75; 1 means ready.
    Set(ropeHookReadiness_, 1.0 - static_cast<double>(AbilityController::state().ropeHookCooldownNowPercent),
        changes.run);
    Set(energyOn_, AbilityEnergy::state().energyOn, changes.run);
    // Passed on as it is, not turned round like the cooldowns.
    Set(energyFill_, static_cast<double>(AbilityEnergy::state().energyTimerPercent), changes.run);
    Set(slashReadiness_, 1.0 - static_cast<double>(AbilityController::state().katanaSlashCooldownNowPercent),
        changes.run);
    if (const IncomeFromCoinsDisplay* counter = IncomeFromCoinsDisplay::instance()) {
        Set(killIncome_, ViewText(counter->displayText), changes.run);
        Set(killIncomeShowing_, counter->displayIncomeRunning, changes.run);
        if (const PlayerData* record = Data::data().get()) {
            const std::array<int, 4> collected{
                record->emeraldCollectedLifetime, record->sapphireCollectedLifetime,
                record->rubyCollectedLifetime, record->diamondCollectedLifetime};
            // A pop is noticed by its count differing from the one held, so this must stand before
            // both killIncomePops_ and gemstonesSeen_ are brought up to date. Between pops the
            // pictures of the last one stay.
            if (counter->popAnimations != killIncomePops_) {
                Set(killGemstones_, GemstonePictures(gemstonesSeen_, collected), changes.run);
            }
            // Follows the record at every refresh, pop or not, so the next comparison covers only
            // what was collected since this one.
            gemstonesSeen_ = collected;
        }
        Set(killIncomePops_, counter->popAnimations, changes.run);
    }
    const MainController* main = MainController::instance();
    // Needs the pause menu on screen as well as the paused game: a pause that does not show this
    // menu leaves paused_ false.
    Set(paused_, main != nullptr && MainController::state().gamePaused && Shown(main->pauseMenu),
        changes.game);
    Set(playing_, MainController::state().bootupDone, changes.game);
    Set(menuOpen_, HUDSideMenu::state().menuOpen, changes.menu);
    Set(activeTab_, static_cast<int>(HUDSideMenu::state().menuTabActive), changes.menu);
    QVariantList tabs;
    if (HUDSideMenu* menu = HUDSideMenu::instance()) {
        // The position in the list is the tab's number. A tab counts as shown only if its button
        // is shown, can be pressed and is not fully faded out; without a menu the list is empty.
        for (int tab = 0; tab < HUDSideMenu::tabCount; ++tab) {
            const MenuTabButton& button = menu->TabButton(static_cast<MenuTabs>(tab));
            tabs.push_back(button.shown && button.canvasGroupInteractable && button.canvasGroupAlpha > 0);
        }
    }
    Set(tabsShown_, tabs, changes.menu);
    if (const UpdateShine* shine = UpdateShine::instance()) {
        Set(menuShine_, shine->menuButtonShine, changes.menu);
        // The entries carry no names, so their order is what tells them apart. The last one is
        // constantly false.
        Set(tabsShine_,
            QVariantList{shine->buildingButtonShine, shine->upgradeButtonShine,
                         shine->ascensionSideButtonShine, shine->achievementButtonShine,
                         shine->questsButtonShine, shine->storeButtonShine, false},
            changes.menu);
        Set(firstBuyShine_, shine->buildingFirstBuyButtonShine, changes.menu);
        Set(pointingHand_, Shown(shine->tutorialHand), changes.menu);
        Set(listEndShine_, shine->buildingBottomShine, changes.menu);
    }
    Set(buyQuantity_, static_cast<int>(UIButtonBuyQuantity::state().buyQuantity), changes.economy);
    Set(buyQuantityShown_, UIButtonBuyQuantity::state().unlocked, changes.economy);
    if (const UIButtonBuyQuantity* selector = UIButtonBuyQuantity::instance()) {
        QVariantList shown;
        for (bool holder : selector->parentsShown) {
            shown.push_back(holder);
        }
        Set(buyQuantityButtons_, shown, changes.economy);
    }
    // These views are refreshed even when there is no HUD manager, unlike the research, ascension,
    // statistics and challenge views above.
    startScreens_.Refresh();
    settings_.Refresh(HUDSideMenu::state().menuOpen &&
                      HUDSideMenu::state().menuTabActive == MenuTabs::settings);
    achievements_.Refresh(HUDSideMenu::state().menuOpen &&
                          HUDSideMenu::state().menuTabActive == MenuTabs::achievements);
    saves_.Refresh(HUDSideMenu::state().menuOpen && HUDSideMenu::state().menuTabActive == MenuTabs::settings);
    welcomeBack_.Refresh();
    cues_.Refresh();
    Set(landscape_, HUDScaler::state().orientationLandscape, changes.game);
    if (!HUDScaler::runState().helpers.empty()) {
        const HUDScaler& scaler = *HUDScaler::runState().helpers.front();
        // The rectangle is built from two corners, not from a corner and a size: anchors (0, 0.05)
        // and (1, 0.95) give a height of 0.9. With no scaler the last area stays.
        Set(safeArea_,
            QRectF(QPointF(scaler.safeAreaAnchorMin.x, scaler.safeAreaAnchorMin.y),
                   QPointF(scaler.safeAreaAnchorMax.x, scaler.safeAreaAnchorMax.y)),
            changes.game);
    }
    // The hint follows the discovered buildings and the language alone: it is not formatted every frame.
    if (buildings_.Refresh() || languageChanged) {
        // In the condition buildings_.Refresh() stands first on purpose: with the operands
        // swapped, a language change would skip the rows' refresh for that frame.
        Set(discoveryHint_, DiscoveryHint(), changes.economy);
    }
    // The signals go out only after every field is set, so a handler that reads a value of another
    // group finds this frame's state and not a mixture.
    if (changes.game) {
        emit gameChanged();
    }
    if (changes.run) {
        emit runChanged();
    }
    if (changes.economy) {
        emit economyChanged();
    }
    if (changes.toast) {
        emit toastChanged();
    }
    if (changes.menu) {
        emit menuChanged();
    }
}

// Asks the rows which buildings are shown and fills the name of the chosen one into the translated
// sentence. The hint is empty when no building is chosen or when the sentence cannot be formatted.
QString HudState::DiscoveryHint() {
    const std::optional<int> named = DiscoveryHintBuilding(
        [this](int row) { return buildings_.data(buildings_.index(row), BuildingRows::shownRole).toBool(); });
    if (!named) {
        return {};
    }
    const QString previous = buildings_.data(buildings_.index(*named), BuildingRows::nameRole).toString();
    const FormattedText hint = FormatText(
        tr(QStringLiteral("MENU.BUILDING.UNDISCOVERED"), language_).toStdString(), {previous.toStdString()});
    return hint.ok() ? ViewText(hint.text) : QString();
}

void HudState::buildingsScrolled(double y) {
    if (UpdateShine* shine = UpdateShine::instance()) {
        shine->buildingContentY = static_cast<float>(y);
    }
}

namespace {

// The runner while play runs: the keys are the controls' twins, and the controls are hidden while the
// game is paused.
PlayerController* PlayingRunner() {
    PlayerController* runner = PlayerController::instance();
    return runner != nullptr && MainController::state().bootupDone && !MainController::state().gamePaused
               ? runner
               : nullptr;
}

} // namespace

// Like the three presses below, this does nothing unless play runs. The cooldown is not looked at
// here; the press goes to the runner as it comes.
void HudState::shurikenVortex() {
    if (PlayerController* runner = PlayingRunner()) {
        runner->ButtonShurikenVortex();
    }
}

void HudState::ropeHook() {
    if (PlayerController* runner = PlayingRunner()) {
        runner->ButtonRopeHook();
    }
}

void HudState::energy() {
    if (PlayerController* runner = PlayingRunner()) {
        runner->ButtonEnergy();
    }
}

void HudState::katanaSlash() {
    if (PlayerController* runner = PlayingRunner()) {
        runner->ButtonKatanaSlash();
    }
}

void HudState::toggleMenu(bool open) {
    if (HUDSideMenu* menu = HUDSideMenu::instance()) {
        menu->ButtonToggleMenu(open);
    }
}

// The number comes from the window, so it is checked against the tab count before it becomes a
// MenuTabs value. The switch goes through the tab's own button, and activeTab_ follows at the next
// Refresh.
void HudState::changeTab(int tab) {
    if (HUDSideMenu* menu = HUDSideMenu::instance();
        menu != nullptr && tab >= 0 && tab < HUDSideMenu::tabCount) {
        menu->TabButton(static_cast<MenuTabs>(tab)).ButtonActivate();
    }
}

void HudState::selectBuyQuantity(int quantity) {
    UIButtonBuyQuantity::ButtonChangeBuyQuantity(quantity);
}

// The toast is looked up at the moment of the press, so a press that arrives after it has gone
// does nothing.
void HudState::closeToast() {
    if (HUDManager* hud = HUDManager::instance()) {
        if (ToastEvent* toast = hud->ToastOnScreen()) {
            toast->ButtonClose();
        }
    }
}

void HudState::openToastAchievement() {
    if (HUDManager* hud = HUDManager::instance()) {
        if (ToastEvent* toast = hud->ToastOnScreen()) {
            toast->ButtonOpenAchievement();
        }
    }
}

void HudState::doubleIncomeBank() {
    if (HUDManager* hud = HUDManager::instance()) {
        hud->ButtonDoubleIdleIncome();
    }
}

void HudState::pause() {
    if (MainController* main = MainController::instance()) {
        main->ButtonOpenPauseMenu();
    }
}

// The pause menu has one method for both ways out: false goes on playing, true, as in quit, leaves
// the run.
void HudState::resume() {
    if (MainController* main = MainController::instance()) {
        main->ButtonPauseMenu(false);
    }
}

void HudState::quit() {
    if (MainController* main = MainController::instance()) {
        main->ButtonPauseMenu(true);
    }
}

void HudState::buttonSound(bool pressed) {
    // The refusal's window has no game, so no sounds, behind its button.
    if (Runtime::Exists()) {
        ButtonCustom::PressSound(pressed);
    }
}

} // namespace vellomir
