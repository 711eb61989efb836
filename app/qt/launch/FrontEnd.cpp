#include "launch/FrontEnd.h"

#include "host/GameHost.h"
#include "hud/HudState.h"
#include "hud/IconImageProvider.h"
#include "launch/ContentFolder.h"
#include "launch/DesktopSession.h"
#include "launch/FrameBench.h"
#include "launch/FrontEndOptions.h"
#include "launch/GameWindow.h"
#include "launch/RefusalWindow.h"
#include "launch/SceneGraphBackend.h"
#include "launch/ScriptedPlay.h"
#include "launch/WindowPlacement.h"
#include "menus/FirstChoiceModel.h"
#include "menus/LookImageProvider.h"
#include "platform/DataFolder.h"
#include "platform/DesktopNotifications.h"
#include "platform/DiagnosticLogFile.h"
#include "platform/QtAudioOutput.h"
#include "platform/QtDeviceLanguage.h"
#include "platform/QtExternalLinks.h"
#include "platform/QtStoredPreferences.h"
#include "platform/QuitSignals.h"
#include "platform/SaveFolderLock.h"
#include "platform/WindowGoneWatch.h"
#include "session/GameSession.h"
#include "stage/SpriteArt.h"
#include "stage/StageItem.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QSocketNotifier>
#include <QTextStream>
#include <QtDebug>
#include <optional>

namespace vellomir {

namespace {

// Puts the desktop's services behind the game's seams for as long as the program runs.
class DeviceServices {
public:
    DeviceServices(const QString& dataFolder, bool verbose)
        : preferences_(dataFolder.isEmpty()
                           ? std::make_unique<QtStoredPreferences>()
                           : std::make_unique<QtStoredPreferences>(
                                 QDir(dataFolder).filePath(QStringLiteral("preferences.ini")))) {
        if (!dataFolder.isEmpty()) {
            DataFolder::Set(QDir(dataFolder).absolutePath().toStdString());
        }
        log_.emplace(DataFolder::Path(), verbose);
        StoredPreferences::SetActive(preferences_.get());
        DeviceLanguage::SetDevice(&language_);
        AudioOutput::SetActive(&audio_);
        LocalNotifications::SetActive(&notifications_);
        ExternalLinks::SetActive(&links_);
    }
    ~DeviceServices() {
        ExternalLinks::SetActive(nullptr);
        LocalNotifications::SetActive(nullptr);
        AudioOutput::SetActive(nullptr);
        DeviceLanguage::SetDevice(nullptr);
        StoredPreferences::SetActive(nullptr);
        DataFolder::Set({});
    }
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    const DiagnosticLogFile& log() const { return *log_; }

private:
    std::unique_ptr<QtStoredPreferences> preferences_;
    std::optional<DiagnosticLogFile> log_;
    QtDeviceLanguage language_;
    QtAudioOutput audio_;
    DesktopNotifications notifications_;
    QtExternalLinks links_;
};

// Where the window's place is remembered: beside the saves of a run with its own data folder, else in the
// user's settings folder.
std::unique_ptr<QSettings> OpenWindowSettings(const QString& dataFolder) {
    if (!dataFolder.isEmpty()) {
        return std::make_unique<QSettings>(QDir(dataFolder).filePath(QStringLiteral("window.ini")),
                                           QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vellomir"),
                                       QStringLiteral("window"));
}

QStringList CommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

} // namespace

int RunFrontEnd(int argc, char* argv[], const HostedGameFactory& makeGame) {
    // --help and --version need no window system, and without a desktop the game says so in one line.
    if (const QString answer = FrontEndOptions::Answer(CommandLine(argc, argv)); !answer.isEmpty()) {
        QTextStream(stdout) << answer;
        return 0;
    }
    if (const QString missing = MissingDesktop(); !missing.isEmpty()) {
        QTextStream(stderr) << missing << '\n';
        return kExitNoDesktop;
    }
    DesktopStartGuard startGuard;
    QGuiApplication application(argc, argv);
    startGuard.Release();
    QGuiApplication::setApplicationName(QStringLiteral("Vellomir"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELLOMIR_VERSION));
    QuitSignals::Install(); // from here on a quit signal waits for the window, which saves
    // The desktop entry's name lets docks and task bars show the window under the game's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vellomir.Vellomir"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/vellomir/icon.svg")));

    QString error;
    FrontEndOptions options = FrontEndOptions::Parse(QGuiApplication::arguments(), error);
    if (!error.isEmpty()) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    if (options.assetsFolder.isEmpty()) {
        options.assetsFolder = FindContentFolder(QGuiApplication::applicationDirPath());
    }
    if (!QFileInfo::exists(QDir(options.assetsFolder).filePath(QStringLiteral("data/settings.json")))) {
        QTextStream(stderr) << "vellomir: the game's content is missing from " << options.assetsFolder
                            << "; install the game again, or name its folder with --assets-dir.\n";
        return 1;
    }

    ChooseSceneGraphBackend();
    {
        // Before anything opens a file in the folder (the diagnostic log rotates at start): a second copy
        // must leave the first one's files as they are.
        const SaveFolderLock probe(options.dataFolder.isEmpty()
                                       ? DataFolder::Path()
                                       : std::filesystem::path(options.dataFolder.toStdString()));
        if (probe.status() == SaveFolderLock::Status::inUse) {
            const GameSession::SaveFolderInUseTexts texts =
                GameSession::SaveFolderInUse(options.assetsFolder.toStdString());
            return RunAlreadyRunningWindow(QString::fromStdString(texts.message),
                                           QString::fromStdString(texts.close), options);
        }
    } // the game takes the folder itself
    DeviceServices services(options.dataFolder, options.verbose);
    QTextStream(stdout) << "Vellomir keeps your saves in "
                        << QString::fromStdString(DataFolder::Path().string()) << "; its diagnostic log is "
                        << QString::fromStdString(services.log().path().string()) << '\n';
    const std::unique_ptr<HostedGame> game = makeGame(options);
    if (const std::optional<HostedGame::Refusal> refusal = game->StartRefusal()) {
        return RunAlreadyRunningWindow(QString::fromStdString(refusal->message),
                                       QString::fromStdString(refusal->closeText), options);
    }

    HudState hud(IconFolderUrl(options.assetsFolder));
    FirstChoiceModel firstChoice;
    SpriteArt art = SpriteArt::Load(QDir(options.assetsFolder).filePath(QStringLiteral("art")));
    QQmlApplicationEngine engine;
    engine.addImageProvider(QLatin1String(LookImageProvider::kName), new LookImageProvider(art));
    engine.addImageProvider(
        QLatin1String(IconImageProvider::kName),
        new IconImageProvider(QDir(options.assetsFolder).filePath(QStringLiteral("icons"))));
    QQuickWindow* window = LoadGameWindow(engine, hud, firstChoice);
    auto* stage = window != nullptr ? window->findChild<StageItem*>(QStringLiteral("stage")) : nullptr;
    if (stage == nullptr) {
        qCritical() << "The window could not be opened.";
        return 1;
    }
    stage->SetArt(std::move(art));
    // A player's window opens where it was; scripted and measured runs keep their fixed sizes.
    const std::unique_ptr<QSettings> windowSettings = OpenWindowSettings(options.dataFolder);
    std::optional<WindowPlacement> placement;
    if (!options.playSeconds && !options.benchFrames) {
        placement.emplace(*window, *windowSettings);
        placement->Restore();
        if (const QScreen* screen = window->screen()) {
            const auto describe = [](const QRect& rect) {
                return QStringLiteral("%1x%2+%3+%4")
                    .arg(rect.width())
                    .arg(rect.height())
                    .arg(rect.x())
                    .arg(rect.y());
            };
            qInfo().noquote() << QStringLiteral("Window at %1 on a screen of %2")
                                     .arg(describe(window->geometry()),
                                          describe(screen->availableGeometry()));
        }
        QObject::connect(&application, &QGuiApplication::aboutToQuit, &*placement,
                         &WindowPlacement::Remember);
    }

    GameHost host(*game);
    QObject::connect(&host, &GameHost::shownFrameRun, &firstChoice, &FirstChoiceModel::Refresh);
    host.SetFixedFrameTime(options.frameTime);
    if (options.maxFramesPerSecond) {
        host.SetMaxFramesPerSecond(*options.maxFramesPerSecond);
    }
    FollowPlayerControls(host, hud);
    std::unique_ptr<ScriptedPlay> scriptedPlay;
    std::unique_ptr<FrameBench> bench;
    if (options.playSeconds) {
        scriptedPlay =
            std::make_unique<ScriptedPlay>(host, *window, *options.playSeconds, options.screenshotFolder);
    }
    if (options.benchFrames) {
        bench = std::make_unique<FrameBench>(host, *window, *options.benchFrames);
    }
    QObject::connect(&host, &GameHost::shownFrameRun, &hud, &HudState::Refresh);
    // After an import or a restore the game starts again from the files, between two frames.
    QObject::connect(
        &hud.savesView(), &SavesView::reloadNeeded, &hud, [&game] { game->Reload(); }, Qt::QueuedConnection);
    host.Attach(*window, *stage);

    // A logout, a closed terminal or Ctrl+C closes the window as its close button does: the game saves.
    QSocketNotifier quitSignal(QuitSignals::WakeDescriptor(), QSocketNotifier::Read);
    QObject::connect(&quitSignal, &QSocketNotifier::activated, window, [window, &quitSignal] {
        quitSignal.setEnabled(false);
        window->close();
    });
    // Another program may destroy the window outright, with no close event: the game saves and quits all
    // the same instead of running on without a window.
    WindowGoneWatch windowGone(*window);
    QObject::connect(
        &windowGone, &WindowGoneWatch::windowGone, window,
        [window] {
            qInfo() << "Another program destroyed the window: saving and quitting.";
            window->close();
        },
        Qt::QueuedConnection);

    const int exitCode = QGuiApplication::exec();
    if (scriptedPlay != nullptr && !scriptedPlay->succeeded()) {
        return 2;
    }
    if (!game->QuitSaved()) {
        qCritical() << "The game could not save on the way out; the error log says why.";
        return 1;
    }
    return exitCode;
}

} // namespace vellomir
