/*
 * Checks that QML run by an engine reads the HUD state that was served to that engine and no
 * other. The tests serve a HudState to an engine wrapped in a small struct that gathers QML
 * warnings, then create a reader object whose one property asks that state for an icon. The folder
 * prefix in the answer, such as "second/", tells which state replied. A last test loads the
 * refusal window on the same kind of engine and closes it with a click.
 */
#include "engine/Runtime.h"
#include "hud/HudState.h"
#include "launch/RefusalWindow.h"

#include <QColor>
#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace vellomir {
namespace {

// Reads the HUD state as every HUD file does.
constexpr char kReader[] = R"(
import QtQml
import Vellomir
QtObject { property string seen: HudState.icon("gold.svg") }
)";

struct Engine {
    Engine() {
        // The handler writes through `this`. The engine member cannot be copied, so the struct
        // cannot be either and the captured pointer stays good.
        QObject::connect(&engine, &QQmlEngine::warnings, &engine, [this](const QList<QQmlError>& list) {
            for (const QQmlError& warning : list) {
                warnings.push_back(warning.toString());
            }
        });
    }
    /// What the reader sees of the engine's HUD state.
    QString Seen() {
        QQmlComponent component(&engine);
        // The text comes from kReader; the URL serves as its base address and as the file name in
        // error messages.
        component.setData(kReader, QUrl(QStringLiteral("qrc:/reader.qml")));
        const std::unique_ptr<QObject> reader(component.create());
        EXPECT_NE(reader, nullptr) << component.errorString().toStdString();
        // A component that fails to build is reported above and gives an empty string here, so the
        // caller's comparison fails instead of reading through null.
        return reader != nullptr ? reader->property("seen").toString() : QString();
    }
    QQmlApplicationEngine engine;
    QStringList warnings;
};

TEST(HudServing, EachWindowsEngineReadsItsOwnStateWhileOthersLiveAndAfterTheyClose) {
    // The states are declared before the engines they serve, so they are destroyed after them and
    // outlive the bindings that read them.
    HudState first(QStringLiteral("first/"));
    HudState second(QStringLiteral("second/"));
    auto firstEngine = std::make_unique<Engine>();
    first.ServeTo(firstEngine->engine);
    Engine secondEngine;
    second.ServeTo(secondEngine.engine);
    EXPECT_EQ(firstEngine->Seen(), "first/gold.svg");
    EXPECT_EQ(secondEngine.Seen(), "second/gold.svg");
    EXPECT_TRUE(firstEngine->warnings.isEmpty()) << firstEngine->warnings.join('\n').toStdString();

    // A window closed and another opened, as the window tests do many times in one process.
    firstEngine.reset();
    HudState third(QStringLiteral("third/"));
    Engine thirdEngine;
    third.ServeTo(thirdEngine.engine);
    EXPECT_EQ(thirdEngine.Seen(), "third/gold.svg");
    EXPECT_EQ(secondEngine.Seen(), "second/gold.svg");
    EXPECT_TRUE(secondEngine.warnings.isEmpty()) << secondEngine.warnings.join('\n').toStdString();
    EXPECT_TRUE(thirdEngine.warnings.isEmpty()) << thirdEngine.warnings.join('\n').toStdString();
}

TEST(HudServing, AnEngineServedNoStateReadsNothingAndSaysSo) {
    Engine bare;
    // Seen() itself expects the reader to be created, so the component must still compile. Its
    // binding alone fails, which leaves `seen` at its empty default.
    EXPECT_EQ(bare.Seen(), QString());
    EXPECT_FALSE(bare.warnings.isEmpty()) << "a window without its HUD state must not pass unnoticed";
}

// The refusal's window, with no game behind it: its button wears the game's look and closes it when
// pressed.
TEST(HudServing, TheRefusalWindowDrawsItsButtonAndClosesWithoutAGame) {
    ASSERT_FALSE(Runtime::Exists());
    HudState idleHud(QStringLiteral("icons/"));
    Engine refusal;
    QQuickWindow* window = LoadAlreadyRunningWindow(
        refusal.engine, idleHud, QStringLiteral("Already running."), QStringLiteral("Close"));
    ASSERT_NE(window, nullptr);
    auto* button = window->findChild<QQuickItem*>(QStringLiteral("alreadyRunningClose"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(button->property("color").value<QColor>(),
              idleHud.settingsView().palette().value(QStringLiteral("affordable")).value<QColor>());

    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible()) << "the button did not close the window";
    EXPECT_TRUE(refusal.warnings.isEmpty()) << refusal.warnings.join('\n').toStdString();
}

} // namespace
} // namespace vellomir
