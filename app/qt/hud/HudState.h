#pragma once

#include "hud/AchievementsView.h"
#include "hud/AscensionView.h"
#include "hud/BuildingRows.h"
#include "hud/ChallengeView.h"
#include "hud/ChangedField.h"
#include "hud/CountingUp.h"
#include "hud/ResearchRows.h"
#include "hud/RichText.h"
#include "hud/RunCuesView.h"
#include "hud/SavesView.h"
#include "hud/SettingsView.h"
#include "hud/StartScreensView.h"
#include "hud/StatisticsView.h"
#include "hud/WelcomeBackView.h"

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <array>
#include <map>
#include <string>

class QJSEngine;
class QQmlEngine;

namespace vellomir {

/// What the HUD and the side menu show, read from the game after every frame, and the presses they
/// forward to the game's Button operations. QML lays it out; nothing here decides a rule.
/// The properties announce themselves in five groups, each raised only when one of its own differs: what a
/// frame of the run changes (readiness, speed step, kill counter, energy, events) must not make the texts
/// that follow the language, or the menu's, look again.
/// QML reads it as the `HudState` singleton of the engine it was served to (see `ServeTo`).
class HudState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The game scene with its HUD is running (false on the start screens).
    Q_PROPERTY(bool ready READ ready NOTIFY gameChanged)
    /// The language the texts are shown in (empty before the texts are loaded).
    Q_PROPERTY(QString language READ language NOTIFY gameChanged)
    /// Gold and gold per second, in the game's rich text.
    Q_PROPERTY(QString gold READ gold NOTIFY economyChanged)
    Q_PROPERTY(QString goldPerSecond READ goldPerSecond NOTIFY economyChanged)
    Q_PROPERTY(bool goldShown READ goldShown NOTIFY economyChanged)
    /// How far the katana slash has recharged, 0..1.
    Q_PROPERTY(double slashReadiness READ slashReadiness NOTIFY runChanged)
    /// The speed step now and at most ("3/5"), and the coin multiplier it pays ("×3").
    Q_PROPERTY(QString speedStep READ speedStep NOTIFY runChanged)
    Q_PROPERTY(bool speedStepShown READ speedStepShown NOTIFY runChanged)
    Q_PROPERTY(QString coinMultiplier READ coinMultiplier NOTIFY runChanged)
    Q_PROPERTY(bool coinMultiplierShown READ coinMultiplierShown NOTIFY runChanged)
    /// The counter of recent kills' gold; `killIncomePops` grows with each kill (the pop animation).
    Q_PROPERTY(QString killIncome READ killIncome NOTIFY runChanged)
    Q_PROPERTY(bool killIncomeShowing READ killIncomeShowing NOTIFY runChanged)
    Q_PROPERTY(int killIncomePops READ killIncomePops NOTIFY runChanged)
    /// The pictures of the gemstones the latest kills dropped (they fly to the gold with the coins).
    Q_PROPERTY(QStringList killGemstones READ killGemstones NOTIFY runChanged)
    /// The toast on screen: its text, whether it is an error (it has a close control) and its phase
    /// ("opening", "shown", "closing") with the phase's progress 0..1.
    Q_PROPERTY(bool toastShown READ toastShown NOTIFY toastChanged)
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastChanged)
    Q_PROPERTY(bool toastError READ toastError NOTIFY toastChanged)
    Q_PROPERTY(QString toastPhase READ toastPhase NOTIFY toastChanged)
    Q_PROPERTY(double toastProgress READ toastProgress NOTIFY toastChanged)
    /// The vortex control: shown once research unlocks it, and how far it has recharged (0..1).
    Q_PROPERTY(bool vortexShown READ vortexShown NOTIFY runChanged)
    Q_PROPERTY(double vortexReadiness READ vortexReadiness NOTIFY runChanged)
    /// The rope-hook control: shown once research unlocks it, and how far it has recharged (0..1).
    Q_PROPERTY(bool ropeHookShown READ ropeHookShown NOTIFY runChanged)
    Q_PROPERTY(double ropeHookReadiness READ ropeHookReadiness NOTIFY runChanged)
    /// The energy control: shown once research unlocks it, on or resting, how full (0..1), the time
    /// left ("1:05") and the text's colour ("white", "green" when full, "red" while it drains).
    Q_PROPERTY(bool energyShown READ energyShown NOTIFY runChanged)
    Q_PROPERTY(bool energyOn READ energyOn NOTIFY runChanged)
    Q_PROPERTY(double energyFill READ energyFill NOTIFY runChanged)
    Q_PROPERTY(QString energyText READ energyText NOTIFY runChanged)
    Q_PROPERTY(QString energyTextColour READ energyTextColour NOTIFY runChanged)
    /// The running firefly events' timer lines (rich text), and the look the stage takes while one
    /// runs ("", "blessing", "greatBlessing", "luckyCoins", "frenzy", "gemstoneFever").
    Q_PROPERTY(QStringList eventTimerLines READ eventTimerLines NOTIFY runChanged)
    Q_PROPERTY(QString eventCue READ eventCue NOTIFY runChanged)
    /// A skin toast's picture (the skin's pose; empty for other toasts) and a dye toast's swatch
    /// colour (transparent for other toasts).
    Q_PROPERTY(QString toastPicture READ toastPicture NOTIFY toastChanged)
    Q_PROPERTY(QColor toastSwatch READ toastSwatch NOTIFY toastChanged)
    /// An achievement toast's icon and rarity colour (empty for other toasts); it opens the achievement.
    Q_PROPERTY(QString toastAchievementIcon READ toastAchievementIcon NOTIFY toastChanged)
    Q_PROPERTY(QString toastRarityColour READ toastRarityColour NOTIFY toastChanged)
    /// The away-income bank's double-income button and its text.
    Q_PROPERTY(bool doubleIncomeShown READ doubleIncomeShown NOTIFY economyChanged)
    Q_PROPERTY(QString doubleIncome READ doubleIncome NOTIFY economyChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY gameChanged)
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuChanged)
    /// `HUDSideMenu.MenuTabs` of the page shown.
    Q_PROPERTY(int activeTab READ activeTab NOTIFY menuChanged)
    /// Per tab (in `MenuTabs` order): its button is shown and pressable.
    Q_PROPERTY(QVariantList tabsShown READ tabsShown NOTIFY menuChanged)
    /// The selected buy quantity (`BuyQuantity`), and whether the selector has been unlocked.
    Q_PROPERTY(int buyQuantity READ buyQuantity NOTIFY economyChanged)
    Q_PROPERTY(bool buyQuantityShown READ buyQuantityShown NOTIFY economyChanged)
    /// Per selector button: shown yet (the first unlock reveals them one by one).
    Q_PROPERTY(QVariantList buyQuantityButtons READ buyQuantityButtons NOTIFY economyChanged)
    /// The game sees the screen as landscape (it follows the window within half a second).
    Q_PROPERTY(bool landscape READ landscape NOTIFY gameChanged)
    /// The part of the window free of notches and bars, as fractions of the window.
    Q_PROPERTY(QRectF safeArea READ safeArea NOTIFY gameChanged)
    /// Grows whenever the buildings list is to scroll to its top.
    Q_PROPERTY(int buildingsScrollTop READ buildingsScrollTop NOTIFY menuChanged)
    /// Grows whenever the research list is to scroll to `researchScrollRow`.
    Q_PROPERTY(int researchScrollRequests READ researchScrollRequests NOTIFY menuChanged)
    Q_PROPERTY(int researchScrollRow READ researchScrollRow NOTIFY menuChanged)
    /// Highlights: the menu button, each tab button (in `MenuTabs` order), the first building's buy
    /// button with the pointing hand, and the end of the buildings list.
    Q_PROPERTY(bool menuShine READ menuShine NOTIFY menuChanged)
    Q_PROPERTY(QVariantList tabsShine READ tabsShine NOTIFY menuChanged)
    Q_PROPERTY(bool firstBuyShine READ firstBuyShine NOTIFY menuChanged)
    Q_PROPERTY(bool pointingHand READ pointingHand NOTIFY menuChanged)
    Q_PROPERTY(bool listEndShine READ listEndShine NOTIFY menuChanged)
    /// The entrance of a newly unlocked speed-step display: its scale (2 shrinking to 1).
    Q_PROPERTY(double speedStepScale READ speedStepScale NOTIFY runChanged)
    Q_PROPERTY(double coinMultiplierScale READ coinMultiplierScale NOTIFY runChanged)
    /// The first character has been chosen and play runs.
    Q_PROPERTY(bool playing READ playing NOTIFY gameChanged)
    /// Under the last discovered building: what discovers the next one (empty when all are found).
    Q_PROPERTY(QString discoveryHint READ discoveryHint NOTIFY economyChanged)
    Q_PROPERTY(QObject* buildings READ buildings CONSTANT)
    Q_PROPERTY(QObject* research READ research CONSTANT)
    /// The ascension tab, its popout, the element menu and the HUD's elixir display.
    Q_PROPERTY(QObject* ascension READ ascension CONSTANT)
    /// The quests tab, its key popouts and the challenge HUD.
    Q_PROPERTY(QObject* challenge READ challenge CONSTANT)
    /// The player's settings and controls (scale, palette, reduced motion, low power, keys, confirmations).
    Q_PROPERTY(QObject* settings READ settings CONSTANT)
    /// The achievements tab and its detail popout.
    Q_PROPERTY(QObject* achievements READ achievements CONSTANT)
    Q_PROPERTY(QObject* statistics READ statistics CONSTANT)
    /// The start screen standing before the game opens (the terms, what's new, a holiday).
    Q_PROPERTY(QObject* startScreens READ startScreens CONSTANT)
    /// The saves section of the settings (save texts, snapshots).
    Q_PROPERTY(QObject* saves READ saves CONSTANT)
    /// The welcome back after an absence.
    Q_PROPERTY(QObject* welcomeBack READ welcomeBack CONSTANT)
    /// The first-run hints and the speed-loss cue.
    Q_PROPERTY(QObject* cues READ cues CONSTANT)

public:
    /// `iconFolderUrl` holds the interface icons ("sprite-9.svg", "building-00.svg", ...). No default
    /// constructor: QML would make a blank state of its own for each engine instead of asking `create`.
    explicit HudState(QString iconFolderUrl, QObject* parent = nullptr);

    /// The QML that `engine` loads from now on reads this state as its `HudState`; each window's engine
    /// has its own. The state must outlive the engine. (One registration for the whole process would go
    /// on naming the first window's state after that window closed, and every later window would read
    /// nothing.)
    void ServeTo(QQmlEngine& engine);
    /// The state served to `engine`, as the engine asks for its singleton; null (with a warning) when
    /// none was.
    static HudState* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    /// Reads everything again after a game frame.
    void Refresh();

    /// The game's rich text as Qt rich text at `pixels`.
    Q_INVOKABLE QString rich(const QString& text, double pixels) const;
    /// A fixed label's text in the player's language, tokens replaced (looked up once per language).
    /// QML passes `language` so that the label is looked up again when it changes; nothing is looked
    /// up before the texts are loaded.
    Q_INVOKABLE QString tr(const QString& key, const QString& language);
    Q_INVOKABLE QString icon(const QString& name) const { return iconFolderUrl_ + name; }
    /// The pixel size of a text laid out at `pixels`: never below what a player can read, however small the
    /// window; the layout grows or scrolls around it instead.
    Q_INVOKABLE double textSize(double pixels) const { return std::max(kSmallestText, pixels); }
    static constexpr double kSmallestText = 12;

    /// The katana control (or its key): the runner slashes in this frame.
    Q_INVOKABLE void katanaSlash();
    /// The vortex control (or its key).
    Q_INVOKABLE void shurikenVortex();
    /// The rope-hook control (or its key).
    Q_INVOKABLE void ropeHook();
    /// The energy control (or its key): energy on or off.
    Q_INVOKABLE void energy();
    Q_INVOKABLE void toggleMenu(bool open);
    /// The buildings list has scrolled to `y` (the end-of-list highlight watches it).
    Q_INVOKABLE void buildingsScrolled(double y);
    Q_INVOKABLE void changeTab(int tab);
    Q_INVOKABLE void selectBuyQuantity(int quantity);
    Q_INVOKABLE void closeToast();
    /// The achievement toast was pressed: its achievement opens in the achievements tab.
    Q_INVOKABLE void openToastAchievement();
    Q_INVOKABLE void doubleIncomeBank();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    Q_INVOKABLE void quit();
    /// The click of a menu button being pressed (true) or let go.
    Q_INVOKABLE void buttonSound(bool pressed);

    bool ready() const { return ready_; }
    const QString& language() const { return language_; }
    const QString& gold() const { return gold_; }
    const QString& goldPerSecond() const { return goldPerSecond_; }
    bool goldShown() const { return goldShown_; }
    double slashReadiness() const { return slashReadiness_; }
    const QString& speedStep() const { return speedStep_; }
    bool speedStepShown() const { return speedStepShown_; }
    const QString& coinMultiplier() const { return coinMultiplier_; }
    bool coinMultiplierShown() const { return coinMultiplierShown_; }
    const QString& killIncome() const { return killIncome_; }
    bool killIncomeShowing() const { return killIncomeShowing_; }
    int killIncomePops() const { return killIncomePops_; }
    const QStringList& killGemstones() const { return killGemstones_; }
    bool toastShown() const { return toastShown_; }
    const QString& toastText() const { return toastText_; }
    bool toastError() const { return toastError_; }
    const QString& toastPhase() const { return toastPhase_; }
    double toastProgress() const { return toastProgress_; }
    bool vortexShown() const { return vortexShown_; }
    double vortexReadiness() const { return vortexReadiness_; }
    bool ropeHookShown() const { return ropeHookShown_; }
    double ropeHookReadiness() const { return ropeHookReadiness_; }
    bool energyShown() const { return energyShown_; }
    bool energyOn() const { return energyOn_; }
    double energyFill() const { return energyFill_; }
    const QString& energyText() const { return energyText_; }
    const QString& energyTextColour() const { return energyTextColour_; }
    const QStringList& eventTimerLines() const { return eventTimerLines_; }
    const QString& eventCue() const { return eventCue_; }
    const QString& toastPicture() const { return toastPicture_; }
    const QColor& toastSwatch() const { return toastSwatch_; }
    const QString& toastAchievementIcon() const { return toastAchievementIcon_; }
    const QString& toastRarityColour() const { return toastRarityColour_; }
    bool doubleIncomeShown() const { return doubleIncomeShown_; }
    const QString& doubleIncome() const { return doubleIncome_; }
    bool paused() const { return paused_; }
    bool menuOpen() const { return menuOpen_; }
    int activeTab() const { return activeTab_; }
    const QVariantList& tabsShown() const { return tabsShown_; }
    int buyQuantity() const { return buyQuantity_; }
    bool buyQuantityShown() const { return buyQuantityShown_; }
    const QVariantList& buyQuantityButtons() const { return buyQuantityButtons_; }
    bool landscape() const { return landscape_; }
    QRectF safeArea() const { return safeArea_; }
    int buildingsScrollTop() const { return buildingsScrollTop_; }
    int researchScrollRequests() const { return researchScrollRequests_; }
    int researchScrollRow() const { return researchScrollRow_; }
    bool playing() const { return playing_; }
    const QString& discoveryHint() const { return discoveryHint_; }
    bool menuShine() const { return menuShine_; }
    const QVariantList& tabsShine() const { return tabsShine_; }
    bool firstBuyShine() const { return firstBuyShine_; }
    bool pointingHand() const { return pointingHand_; }
    bool listEndShine() const { return listEndShine_; }
    double speedStepScale() const { return speedStepScale_; }
    double coinMultiplierScale() const { return coinMultiplierScale_; }
    QObject* buildings() { return &buildings_; }
    QObject* research() { return &research_; }
    QObject* ascension() { return &ascension_; }
    QObject* settings() { return &settings_; }
    QObject* achievements() { return &achievements_; }
    QObject* welcomeBack() { return &welcomeBack_; }
    QObject* cues() { return &cues_; }
    SettingsView& settingsView() { return settings_; }
    QObject* startScreens() { return &startScreens_; }
    StartScreensView& startScreensView() { return startScreens_; }
    QObject* saves() { return &saves_; }
    SavesView& savesView() { return saves_; }
    AscensionView& ascensionView() { return ascension_; }
    QObject* statistics() { return &statistics_; }
    QObject* challenge() { return &challenge_; }
    ChallengeView& challengeView() { return challenge_; }
    BuildingRows& buildingRows() { return buildings_; }
    ResearchRows& researchRows() { return research_; }

signals:
    /// The scene is ready, play runs or pauses, the language, the screen's shape and safe area.
    void gameChanged();
    /// The run's controls and counters: abilities, speed step, kill income, energy, firefly events.
    void runChanged();
    /// Gold, the bank, the buy quantity and the discovery hint.
    void economyChanged();
    void toastChanged();
    /// The side menu: open, its tabs, scroll requests and highlights.
    void menuChanged();

private:
    QString DiscoveryHint();
    /// Which groups of properties differ after a refresh.
    struct Changes {
        bool game = false;
        bool run = false;
        bool economy = false;
        bool toast = false;
        bool menu = false;
    };
    template <class T> void Set(T& field, T value, bool& differs) {
        SetChanged(field, std::move(value), differs);
    }

    QString iconFolderUrl_;
    BuildingRows buildings_;
    ResearchRows research_;
    AscensionView ascension_;
    ChallengeView challenge_;
    SettingsView settings_;
    AchievementsView achievements_;
    StatisticsView statistics_;
    StartScreensView startScreens_;
    SavesView saves_;
    WelcomeBackView welcomeBack_;
    RunCuesView cues_;
    std::map<QString, QString> labels_;
    std::string labelsLanguage_;

    bool ready_ = false;
    QString language_;
    QString gold_;
    CountingUp goldCount_;
    QString goldPerSecond_;
    bool goldShown_ = false;
    double slashReadiness_ = 0;
    QString speedStep_;
    bool speedStepShown_ = false;
    QString coinMultiplier_;
    bool coinMultiplierShown_ = false;
    QString killIncome_;
    bool killIncomeShowing_ = false;
    int killIncomePops_ = 0;
    QStringList killGemstones_;
    /// Emeralds, sapphires, rubies and diamonds collected as of the last frame (-1: not read yet).
    std::array<int, 4> gemstonesSeen_{-1, -1, -1, -1};
    bool toastShown_ = false;
    QString toastText_;
    bool toastError_ = false;
    QString toastPhase_;
    double toastProgress_ = 0;
    bool vortexShown_ = false;
    double vortexReadiness_ = 1;
    bool ropeHookShown_ = false;
    double ropeHookReadiness_ = 1;
    bool energyShown_ = false;
    bool energyOn_ = false;
    double energyFill_ = 0;
    QString energyText_;
    QString energyTextColour_;
    QStringList eventTimerLines_;
    QString eventCue_;
    QString toastPicture_;
    QColor toastSwatch_{Qt::transparent};
    QString toastAchievementIcon_;
    QString toastRarityColour_;
    bool doubleIncomeShown_ = false;
    QString doubleIncome_;
    bool paused_ = false;
    bool menuOpen_ = false;
    int activeTab_ = 0;
    QVariantList tabsShown_;
    int buyQuantity_ = 0;
    bool buyQuantityShown_ = false;
    QVariantList buyQuantityButtons_;
    bool landscape_ = true;
    QRectF safeArea_{0, 0, 1, 1};
    int buildingsScrollTop_ = 0;
    int researchScrollRequests_ = 0;
    int researchScrollRow_ = 0;
    bool playing_ = false;
    QString discoveryHint_;
    bool menuShine_ = false;
    QVariantList tabsShine_;
    bool firstBuyShine_ = false;
    bool pointingHand_ = false;
    bool listEndShine_ = false;
    double speedStepScale_ = 1;
    double coinMultiplierScale_ = 1;
};

} // namespace vellomir
