#pragma once

#include "core/Data.h"
#include "customization/FirstCharacterChoice.h"
#include "engine/Clock.h"
#include "host/GameHost.h"
#include "host/RuntimeGame.h"
#include "hud/HudState.h"
#include "hud/IconImageProvider.h"
#include "launch/GameWindow.h"
#include "menus/FirstChoiceModel.h"
#include "menus/LookImageProvider.h"
#include "platform/MemoryStoredPreferences.h"
#include "progression/BuildingManager.h"
#include "session/MainController.h"
#include "stage/SpriteArt.h"
#include "stage/StageItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vellomir {

/// Every text on screen: at least the smallest size, and inside the window across.
inline void ExpectReadableTexts(QQuickItem* item, const QSize& window, const QString& where) {
    if (!item->isVisible() || item->opacity() == 0) {
        return;
    }
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty()) {
            const QFont font = item->property("font").value<QFont>();
            EXPECT_GE(font.pixelSize(), 12) << where.toStdString() << ": \"" << text.toStdString() << "\"";
            const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            EXPECT_GE(shown.left(), -1) << where.toStdString() << ": \"" << text.toStdString() << "\"";
            EXPECT_LE(shown.right(), window.width() + 1)
                << where.toStdString() << ": \"" << text.toStdString() << "\"";
        }
    }
    for (QQuickItem* child : item->childItems()) {
        ExpectReadableTexts(child, window, where);
    }
}

/// How many of the item's drawn children (not its repeater) are on screen.
inline int ShownChildren(QQuickItem* item) {
    int shown = 0;
    for (QQuickItem* child : item->childItems()) {
        shown += child->isVisible() && !child->inherits("QQuickRepeater") ? 1 : 0;
    }
    return shown;
}

// The real game in the real window (offscreen), pressed with the mouse as a player would.
class HudWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dataFolder.isValid());
        Clock::SetDevice(&clock);
        Start();
    }
    void TearDown() override {
        Stop();
        Clock::SetDevice(nullptr);
        // A QML warning is a fault of the window: a handler that hears no signal, a binding loop, a
        // property read from nothing.
        EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join(QLatin1Char('\n')).toStdString();
    }

    /// Starts the game on the test's data folder in a new window, past the first character choice.
    void Start() {
        GameSessionSetup setup;
        setup.dataFolder = dataFolder.path().toStdString();
        setup.assetsFolder = VELLOMIR_WINDOW_ASSETS_DIR;
        setup.preferences = &preferences;
        setup.startScreens = startScreens;
        game = std::make_unique<RuntimeGame>(setup);
        hud = std::make_unique<HudState>(IconFolderUrl(QStringLiteral(VELLOMIR_WINDOW_ASSETS_DIR)));
        firstChoice = std::make_unique<FirstChoiceModel>();
        engine = std::make_unique<QQmlApplicationEngine>();
        QObject::connect(engine.get(), &QQmlEngine::warnings, engine.get(),
                         [this](const QList<QQmlError>& list) {
                             for (const QQmlError& warning : list) {
                                 qmlWarnings.push_back(warning.toString());
                             }
                         });
        SpriteArt art = SpriteArt::Load(QDir(QStringLiteral(VELLOMIR_WINDOW_ASSETS_DIR)).filePath("art"));
        engine->addImageProvider(QLatin1String(LookImageProvider::kName), new LookImageProvider(art));
        engine->addImageProvider(
            QLatin1String(IconImageProvider::kName),
            new IconImageProvider(
                QDir(QStringLiteral(VELLOMIR_WINDOW_ASSETS_DIR)).filePath(QStringLiteral("icons"))));
        window = LoadGameWindow(*engine, *hud, *firstChoice);
        ASSERT_NE(window, nullptr);
        auto* stage = window->findChild<StageItem*>(QStringLiteral("stage"));
        ASSERT_NE(stage, nullptr);
        stage->SetArt(std::move(art));
        host = std::make_unique<GameHost>(*game);
        host->SetFixedFrameTime(0.02f);
        FollowPlayerControls(*host, *hud);
        QObject::connect(host.get(), &GameHost::frameRun, hud.get(), &HudState::Refresh);
        QObject::connect(
            &hud->savesView(), &SavesView::reloadNeeded, hud.get(), [this] { game->Reload(); },
            Qt::QueuedConnection);
        window->resize(1280, 720);
        host->Attach(*window, *stage);
        if (startScreens) {
            return; // the test goes through the start screens itself
        }
        ASSERT_TRUE(WaitFor([this] { return hud->ready(); })) << "the game scene did not start";
        if (!hud->playing()) {
            StartupButtonSelectCharacter(0, 0); // the first start's character choice
        }
        ASSERT_TRUE(WaitFor([this] { return hud->playing(); }));
    }
    /// The player quits: the game hears it and saves, and the window closes.
    void Stop() {
        if (game != nullptr) {
            game->ApplicationQuit();
        }
        host.reset();
        engine.reset();
        window = nullptr;
        firstChoice.reset();
        hud.reset();
        game.reset();
    }

    /// Lets the window run until `done` holds; false when it never does.
    bool WaitFor(const std::function<bool()>& done, int milliseconds = 20'000) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > milliseconds) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    /// A player a little way in: the menu open and seven building levels bought.
    void BuyTheFirstBuildings() {
        Data::data()->GoldIncrease(5000);
        Click(QStringLiteral("menuButton"));
        ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
        Play(0.2);
        for (int press = 0; press < 6; ++press) {
            Click(QStringLiteral("buyBuilding0"));
            Play(0.1);
        }
        Click(QStringLiteral("buyBuilding1"));
        Play(0.3);
    }
    /// Lets the game play `seconds` of its frames.
    void Play(double seconds) {
        const double until = host->secondsRun() + seconds;
        ASSERT_TRUE(WaitFor([&] { return host->secondsRun() >= until; }));
    }
    /// The item of that name on screen, looked for through the visual tree (list rows are not the
    /// window's QObject children).
    QQuickItem* Item(const QString& name) { return Find(window->contentItem(), name); }
    /// Where a point of the world shows in the window, the stage's own place (lifted over a menu sheet)
    /// included.
    QPointF WindowPointOf(Vector2 world) {
        auto* stage = window->findChild<StageItem*>(QStringLiteral("stage"));
        return stage->mapToScene(stage->Projection().WorldToView(QPointF(world.x, world.y)));
    }
    static QQuickItem* Find(QQuickItem* item, const QString& name) {
        if (item->objectName() == name) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = Find(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    /// Clicks the middle of the named item; it must be on screen.
    void Click(const QString& name) {
        QQuickItem* item = Item(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        ASSERT_TRUE(item->isVisible()) << name.toStdString();
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, middle.toPoint());
    }
    /// Scrolls the named list until the named control is in view, then clicks it.
    void ClickInList(const QString& listName, const QString& name) {
        QQuickItem* control = Item(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        QQuickItem* list = Item(listName);
        ASSERT_NE(list, nullptr) << listName.toStdString();
        const QPointF inList = control->mapToItem(list, QPointF(0, control->height() / 2));
        if (inList.y() < 0 || inList.y() > list->height()) {
            list->setProperty("contentY",
                              list->property("contentY").toDouble() + inList.y() - list->height() / 2);
            Play(0.1);
        }
        Click(name);
        Play(0.1);
    }
    void Photograph(const QString& file) {
        const QString folder = QStringLiteral(VELLOMIR_SCREENSHOT_DIR);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QImage image = window->grabWindow();
        ASSERT_FALSE(image.isNull());
        ASSERT_TRUE(image.save(QDir(folder).filePath(file))) << file.toStdString();
    }
    /// Opens the side menu on the settings tab.
    void OpenSettings() {
        if (!hud->menuOpen()) {
            Click(QStringLiteral("menuButton"));
            ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
        }
        Click(QStringLiteral("tab6"));
        ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 6; }));
        Play(0.2);
    }
    /// Opens the side menu and buys the first farm, with the gold for it given.
    void BuyTheFirstFarm() {
        Data::data()->GoldIncrease(1000);
        Click(QStringLiteral("menuButton"));
        ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }));
        Play(0.2);
        Click(QStringLiteral("buyBuilding0"));
        Play(0.2);
        ASSERT_EQ(Data::data()->buildingLevel[0], 1);
    }
    /// Opens the research tab (it opens with the first building) with a fortune to spend in it.
    void OpenResearchWithGoldToSpend() {
        ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
        Data::data()->GoldIncrease(1e6);
        Click(QStringLiteral("tab1"));
        ASSERT_TRUE(WaitFor([this] { return hud->activeTab() == 1; }));
    }
    /// A run far enough for ascension: its research bought, a quadrillion gold earned, the first farm bought
    /// in the open menu.
    void ReadyToAscend() {
        Data::data()->upgrades[10][0] = 1;
        Data::data()->upgrades[10][1] = 1;
        MainController::instance()->RefreshRun();
        Data::data()->GoldIncrease(1e15);
        ASSERT_NO_FATAL_FAILURE(BuyTheFirstFarm());
    }
    /// The first tier's buy buttons hold their "Buy", price and coin inside them.
    void ExpectResearchPricesFitTheirButtons() {
        for (int upgrade = 0; upgrade < 5; ++upgrade) {
            QQuickItem* button = Item(QStringLiteral("buyResearch0_%1").arg(upgrade));
            ASSERT_NE(button, nullptr) << upgrade;
            QQuickItem* price = Find(button, QStringLiteral("researchPrice"));
            ASSERT_NE(price, nullptr) << upgrade;
            EXPECT_LE(price->implicitWidth(), button->width()) << upgrade;
            EXPECT_LE(price->implicitHeight(), button->height()) << upgrade;
        }
    }
    /// Pauses the game and checks that, once the pause menu has settled, the window draws nothing.
    void ExpectNothingDrawnWhilePaused() {
        int drawn = 0;
        const QMetaObject::Connection counting =
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [&drawn] { ++drawn; });
        Click(QStringLiteral("pauseButton"));
        ASSERT_TRUE(WaitFor([this] { return hud->paused(); }));
        Play(2.0); // the pause menu is on screen and the last movements have settled
        const int drawnPaused = drawn;
        Play(2.0);
        QObject::disconnect(counting);
        EXPECT_EQ(drawn, drawnPaused)
            << "the stage stands still and the highlights rest behind the pause menu";
    }
    void Turn(QSize size) {
        window->resize(size);
        // The game looks at the screen every half second.
        Play(0.7);
        ASSERT_EQ(hud->landscape(), size.width() >= size.height());
    }

    /// The QML warnings of the test's windows.
    QStringList qmlWarnings;
    /// The start screens wait for the player, as in the game; the other tests start past them.
    bool startScreens = false;
    QTemporaryDir dataFolder;
    MemoryStoredPreferences preferences;
    ManualClock clock{DateTime::FromCivil(2026, 12, 22, 18, 0, 0)};
    std::unique_ptr<RuntimeGame> game;
    std::unique_ptr<HudState> hud;
    std::unique_ptr<FirstChoiceModel> firstChoice;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    std::unique_ptr<GameHost> host;
};

} // namespace vellomir
