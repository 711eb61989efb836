#include "launch/FrontEndOptions.h"

#include <QCommandLineParser>

namespace vellomir {

FrontEndOptions FrontEndOptions::Parse(const QStringList& arguments, QString& error) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vellomir, the idle runner."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption dataFolder(QStringLiteral("data-dir"),
                                        QStringLiteral("Keep saves and preferences in <folder>."),
                                        QStringLiteral("folder"));
    const QCommandLineOption assetsFolder(
        QStringLiteral("assets-dir"), QStringLiteral("Read the game's content from <folder>."),
        QStringLiteral("folder"), QStringLiteral(VELLOMIR_DEFAULT_ASSETS_DIR));
    const QCommandLineOption playSeconds(
        QStringLiteral("play-seconds"),
        QStringLiteral("Play <seconds> of game time, save the screenshots and quit."),
        QStringLiteral("seconds"));
    const QCommandLineOption screenshotFolder(
        QStringLiteral("screenshot-dir"),
        QStringLiteral("Where scripted play saves stage-landscape.png and stage-portrait.png."),
        QStringLiteral("folder"), QStringLiteral("."));
    const QCommandLineOption frameTime(
        QStringLiteral("frame-time"),
        QStringLiteral("Count every frame as <seconds>, however long it takes."), QStringLiteral("seconds"));
    const QCommandLineOption benchFrames(
        QStringLiteral("bench-frames"),
        QStringLiteral(
            "Run <count> frames of 1/60 s, then print the CPU time per frame and the memory used."),
        QStringLiteral("count"));
    const QCommandLineOption saveEvery(
        QStringLiteral("save-every"),
        QStringLiteral("Save during play every <seconds> of real time instead of every 30 s."),
        QStringLiteral("seconds"));
    const QCommandLineOption maxFps(
        QStringLiteral("max-fps"),
        QStringLiteral("Draw at most <count> frames a second (30 spares a battery; at most 60, and never "
                       "more than the display shows)."),
        QStringLiteral("count"));
    parser.addOptions(
        {dataFolder, assetsFolder, playSeconds, screenshotFolder, frameTime, benchFrames, saveEvery, maxFps});

    FrontEndOptions options;
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return options;
    }
    if (parser.isSet(help)) {
        error = parser.helpText();
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument: ") + parser.positionalArguments().front();
        return options;
    }
    options.dataFolder = parser.value(dataFolder);
    options.assetsFolder = parser.value(assetsFolder);
    options.screenshotFolder = parser.value(screenshotFolder);

    // Each number must be positive; a mistake names the option and what it needs.
    auto readPositive = [&](const QCommandLineOption& option, auto& target, auto convert, const char* unit) {
        if (!parser.isSet(option) || !error.isEmpty()) {
            return;
        }
        bool valid = false;
        const auto value = convert(parser.value(option), &valid);
        if (!valid || value <= 0) {
            error = QStringLiteral("--%1 needs a positive number of %2").arg(option.names().front(), unit);
            return;
        }
        target = value;
    };
    readPositive(
        playSeconds, options.playSeconds, [](const QString& text, bool* ok) { return text.toDouble(ok); },
        "seconds");
    readPositive(
        frameTime, options.frameTime, [](const QString& text, bool* ok) { return text.toFloat(ok); },
        "seconds");
    readPositive(
        saveEvery, options.saveEvery, [](const QString& text, bool* ok) { return text.toDouble(ok); },
        "seconds");
    readPositive(
        benchFrames, options.benchFrames, [](const QString& text, bool* ok) { return text.toLongLong(ok); },
        "frames");
    readPositive(
        maxFps, options.maxFramesPerSecond, [](const QString& text, bool* ok) { return text.toInt(ok); },
        "frames");
    return options;
}

} // namespace vellomir
