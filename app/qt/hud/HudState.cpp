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

namespace vellomir {

namespace {

bool Shown(const GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

// A control's entrance scale (the unlock animation writes it); 1 when there is none.
double ScaleOf(const GameObject* object) {
    return object != nullptr ? static_cast<double>(object->transform.localScale.x) : 1.0;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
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
    return QStringLiteral("shown");
}

} // namespace

HudState::HudState(QString iconFolderUrl, QObject* parent)
    : QObject(parent), iconFolderUrl_(std::move(iconFolderUrl)) {}

QString HudState::rich(const QString& text, double pixels) const {
    return RichTextToQt(text.toStdString(), {iconFolderUrl_, pixels});
}

QString HudState::tr(const QString& key, const QString& /*language*/) {
    const std::string& language = LanguageManager::state().table.CurrentLanguage();
    if (language.empty()) {
        return {};
    }
    if (language != labelsLanguage_) {
        labelsLanguage_ = language;
        labels_.clear();
    }
    auto found = labels_.find(key);
    if (found == labels_.end()) {
        found = labels_.emplace(key, Text(LanguageManager::GetTranslation(key.toStdString()))).first;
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
    return "white";
}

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
    static constexpr const char* kPictures[] = {"pickup/emerald", "pickup/sapphire", "pickup/ruby",
                                                "pickup/diamond"};
    constexpr int kMostOfAKind = 3;
    QStringList pictures;
    for (std::size_t kind = 0; kind < now.size(); ++kind) {
        const int gained = before[kind] < 0 ? 0 : std::clamp(now[kind] - before[kind], 0, kMostOfAKind);
        for (int gem = 0; gem < gained; ++gem) {
            pictures.push_back(LookImageProvider::Source(kPictures[kind]));
        }
    }
    return pictures;
}

} // namespace

void HudState::Refresh() {
    bool differs = false;
    const HUDManager* hud = HUDManager::instance();
    Set(ready_, hud != nullptr, differs);
    bool languageChanged = false;
    Set(language_, Text(LanguageManager::state().table.CurrentLanguage()), languageChanged);
    differs = differs || languageChanged;
    if (hud != nullptr) {
        if (const PlayerData* record = Data::data().get()) {
            const double shownGold =
                goldCount_.Next(record->GoldNow(), BuildingManager::state().moneyPerSecond, Time::state().deltaTime,
                                PlayerControls::Live().reducedMotion);
            Set(gold_, Text(hud->MoneyTextOf(shownGold)), differs);
        }
        Set(goldPerSecond_, Text(hud->moneyPerSecondText), differs);
        Set(goldShown_, Shown(hud->goldIncomeHud), differs);
        Set(speedStepShown_, Shown(hud->speedStepCounterHUD), differs);
        Set(speedStep_, Text(hud->textSpeedStepNow + "/" + hud->textSpeedStepMax), differs);
        Set(coinMultiplierShown_, Shown(hud->speedStepCoinMultiplierHUD), differs);
        Set(speedStepScale_, ScaleOf(hud->speedStepCounterHUD), differs);
        Set(coinMultiplierScale_, ScaleOf(hud->speedStepCoinMultiplierHUD), differs);
        Set(coinMultiplier_, QStringLiteral("×%1").arg(PlayerController::state().speedStepNow), differs);
        Set(doubleIncomeShown_, Shown(hud->doubleIncomeButton), differs);
        Set(doubleIncome_, Text(hud->doubleIncomeText), differs);
        Set(vortexShown_, Shown(hud->shurikenVortexButton), differs);
        Set(ropeHookShown_, Shown(hud->ropeHookButton), differs);
        Set(energyShown_, Shown(hud->energyButton), differs);
        Set(energyText_, Text(hud->energyTimerText), differs);
        Set(energyTextColour_, QString(EnergyColourName(hud->energyTimerColour)), differs);
        QStringList timerLines;
        for (const std::string& line : hud->eventTimerLines) {
            timerLines.push_back(Text(line));
        }
        Set(eventTimerLines_, std::move(timerLines), differs);
        Set(eventCue_, QString(EventCueName(hud->eventCue)), differs);
        const ToastEvent* toast = hud->ToastOnScreen();
        Set(toastShown_, toast != nullptr, differs);
        if (toast != nullptr) {
            Set(toastText_, Text(toast->textMain), differs);
            Set(toastError_, toast->errorToast, differs);
            Set(toastPhase_, PhaseName(toast->phase()), differs);
            Set(toastProgress_, static_cast<double>(toast->phaseProgress()), differs);
            Set(toastPicture_,
                toast->skin != nullptr ? LookImageProvider::Source(toast->customizationImage) : QString(),
                differs);
            const Color swatch = toast->customizationImageColor;
            Set(toastSwatch_,
                toast->dye != nullptr ? QColor::fromRgbF(swatch.r, swatch.g, swatch.b, swatch.a)
                                      : QColor(Qt::transparent),
                differs);
            const Achievement* achievement = toast->achievement;
            Set(toastAchievementIcon_, achievement != nullptr ? Text(achievement->icon + ".svg") : QString(),
                differs);
            const Color rarity = achievement != nullptr ? RarityColor(achievement->rarity) : Color::clear();
            Set(toastRarityColour_, ColourName(rarity), differs);
        }
        Set(buildingsScrollTop_, hud->buildingListScrollToTopRequests, differs);
        research_.Refresh();
        // The tree is read only while its tab shows; the HUD's elixir display every frame.
        ascension_.Refresh(HUDSideMenu::state().menuOpen &&
                           HUDSideMenu::state().menuTabActive == MenuTabs::ascension);
        statistics_.Refresh();
        challenge_.Refresh(HUDSideMenu::state().menuOpen &&
                           HUDSideMenu::state().menuTabActive == MenuTabs::quests);
        Set(researchScrollRow_, std::max(0, research_.TierRow(hud->upgradeListScrollTier)), differs);
        Set(researchScrollRequests_, hud->upgradeListScrollRequests, differs);
    }
    // The game counts the cooldown still to run; the bar fills as the katana recharges.
    // The game counts the cooldowns still to run; the controls fill as they recharge.
    Set(vortexReadiness_,
        1.0 - static_cast<double>(AbilityController::state().shurikenVortexCooldownNowPercent), differs);
    Set(ropeHookReadiness_, 1.0 - static_cast<double>(AbilityController::state().ropeHookCooldownNowPercent),
        differs);
    Set(energyOn_, AbilityEnergy::state().energyOn, differs);
    Set(energyFill_, static_cast<double>(AbilityEnergy::state().energyTimerPercent), differs);
    Set(slashReadiness_, 1.0 - static_cast<double>(AbilityController::state().katanaSlashCooldownNowPercent),
        differs);
    if (const IncomeFromCoinsDisplay* counter = IncomeFromCoinsDisplay::instance()) {
        Set(killIncome_, Text(counter->displayText), differs);
        Set(killIncomeShowing_, counter->displayIncomeRunning, differs);
        if (const PlayerData* record = Data::data().get()) {
            const std::array<int, 4> collected{
                record->emeraldCollectedLifetime, record->sapphireCollectedLifetime,
                record->rubyCollectedLifetime, record->diamondCollectedLifetime};
            if (counter->popAnimations != killIncomePops_) {
                Set(killGemstones_, GemstonePictures(gemstonesSeen_, collected), differs);
            }
            gemstonesSeen_ = collected;
        }
        Set(killIncomePops_, counter->popAnimations, differs);
    }
    const MainController* main = MainController::instance();
    Set(paused_, main != nullptr && MainController::state().gamePaused && Shown(main->pauseMenu), differs);
    Set(playing_, MainController::state().bootupDone, differs);
    Set(menuOpen_, HUDSideMenu::state().menuOpen, differs);
    Set(activeTab_, static_cast<int>(HUDSideMenu::state().menuTabActive), differs);
    QVariantList tabs;
    if (HUDSideMenu* menu = HUDSideMenu::instance()) {
        for (int tab = 0; tab < HUDSideMenu::tabCount; ++tab) {
            const MenuTabButton& button = menu->TabButton(static_cast<MenuTabs>(tab));
            tabs.push_back(button.shown && button.canvasGroupInteractable && button.canvasGroupAlpha > 0);
        }
    }
    Set(tabsShown_, tabs, differs);
    if (const UpdateShine* shine = UpdateShine::instance()) {
        Set(menuShine_, shine->menuButtonShine, differs);
        Set(tabsShine_,
            QVariantList{shine->buildingButtonShine, shine->upgradeButtonShine,
                         shine->ascensionSideButtonShine, shine->achievementButtonShine,
                         shine->questsButtonShine, shine->storeButtonShine, false},
            differs);
        Set(firstBuyShine_, shine->buildingFirstBuyButtonShine, differs);
        Set(pointingHand_, Shown(shine->tutorialHand), differs);
        Set(listEndShine_, shine->buildingBottomShine, differs);
    }
    Set(buyQuantity_, static_cast<int>(UIButtonBuyQuantity::state().buyQuantity), differs);
    Set(buyQuantityShown_, UIButtonBuyQuantity::state().unlocked, differs);
    if (const UIButtonBuyQuantity* selector = UIButtonBuyQuantity::instance()) {
        QVariantList shown;
        for (bool holder : selector->parentsShown) {
            shown.push_back(holder);
        }
        Set(buyQuantityButtons_, shown, differs);
    }
    startScreens_.Refresh();
    settings_.Refresh(HUDSideMenu::state().menuOpen &&
                      HUDSideMenu::state().menuTabActive == MenuTabs::settings);
    achievements_.Refresh(HUDSideMenu::state().menuOpen &&
                          HUDSideMenu::state().menuTabActive == MenuTabs::achievements);
    saves_.Refresh(HUDSideMenu::state().menuOpen && HUDSideMenu::state().menuTabActive == MenuTabs::settings);
    welcomeBack_.Refresh();
    Set(landscape_, HUDScaler::state().orientationLandscape, differs);
    if (!HUDScaler::runState().helpers.empty()) {
        const HUDScaler& scaler = *HUDScaler::runState().helpers.front();
        Set(safeArea_,
            QRectF(QPointF(scaler.safeAreaAnchorMin.x, scaler.safeAreaAnchorMin.y),
                   QPointF(scaler.safeAreaAnchorMax.x, scaler.safeAreaAnchorMax.y)),
            differs);
    }
    // The hint follows the discovered buildings and the language alone: it is not formatted every frame.
    if (buildings_.Refresh() || languageChanged) {
        Set(discoveryHint_, DiscoveryHint(), differs);
    }
    if (differs) {
        emit changed();
    }
}

QString HudState::DiscoveryHint() {
    const std::optional<int> named = DiscoveryHintBuilding(
        [this](int row) { return buildings_.data(buildings_.index(row), BuildingRows::shownRole).toBool(); });
    if (!named) {
        return {};
    }
    const QString previous = buildings_.data(buildings_.index(*named), BuildingRows::nameRole).toString();
    const FormattedText hint = FormatText(
        tr(QStringLiteral("MENU.BUILDING.UNDISCOVERED"), language_).toStdString(), {previous.toStdString()});
    return hint.ok() ? Text(hint.text) : QString();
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

void HudState::changeTab(int tab) {
    if (HUDSideMenu* menu = HUDSideMenu::instance();
        menu != nullptr && tab >= 0 && tab < HUDSideMenu::tabCount) {
        menu->TabButton(static_cast<MenuTabs>(tab)).ButtonActivate();
    }
}

void HudState::selectBuyQuantity(int quantity) {
    UIButtonBuyQuantity::ButtonChangeBuyQuantity(quantity);
}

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
    ButtonCustom::PressSound(pressed);
}

} // namespace vellomir
