/*
 * Declares the command line once and reads it twice, each time with a fresh OptionParser.
 * RunFrontEnd calls Answer before the application object exists, then Parse on the arguments Qt
 * has left over. Parse reports the first mistake through `error` and may return half-filled
 * options with it, so the caller must test `error` before using them.
 */
#include "launch/FrontEndOptions.h"

#include <QCommandLineParser>
#include <cmath>

namespace vellomir {

namespace {

// Every option of the window, so that --help lists them all whichever question is asked.
struct OptionParser {
    // Has to stay the first member: members are initialised in order, and help and version are
    // made by calling it.
    QCommandLineParser parser;
    // This and the version option register themselves, which is why the constructor's list leaves
    // them out.
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption dataFolder{
        QStringLiteral("data-dir"),
        QStringLiteral("Keep saves, preferences and the diagnostic log in <folder>."),
        QStringLiteral("folder")};
    QCommandLineOption assetsFolder{QStringLiteral("assets-dir"),
                                    QStringLiteral("Read the game's content from <folder>."),
                                    QStringLiteral("folder")};
    QCommandLineOption verbose{QStringLiteral("verbose"),
                               QStringLiteral("Show the diagnostic log on the terminal as well.")};
    QCommandLineOption playSeconds{
        QStringLiteral("play-seconds"),
        QStringLiteral("Play <seconds> of game time, save the screenshots and quit."),
        QStringLiteral("seconds")};
    // The last argument is a default, so value() gives the current folder when the option is
    // absent. The other folder options have none and read as empty, which RunFrontEnd takes as not
    // given.
    QCommandLineOption screenshotFolder{
        QStringLiteral("screenshot-dir"),
        QStringLiteral("Where scripted play saves stage-landscape.png and stage-portrait.png."),
        QStringLiteral("folder"), QStringLiteral(".")};
    QCommandLineOption frameTime{QStringLiteral("frame-time"),
                                 QStringLiteral("Count every frame as <seconds>, however long it takes."),
                                 QStringLiteral("seconds")};
    QCommandLineOption benchFrames{
        QStringLiteral("bench-frames"),
        QStringLiteral(
            "Run <count> frames of 1/60 s, then print the CPU time per frame and the memory used."),
        QStringLiteral("count")};
    QCommandLineOption saveEvery{
        QStringLiteral("save-every"),
        QStringLiteral("Save during play every <seconds> of real time instead of every 30 s."),
        QStringLiteral("seconds")};
    QCommandLineOption maxFps{
        QStringLiteral("max-fps"),
        QStringLiteral("Draw at most <count> frames a second (30 spares a battery; at most 60, and never "
                       "more than the display shows)."),
        QStringLiteral("count")};

    OptionParser() {
        parser.setApplicationDescription(QStringLiteral(
            "Vellomir, the idle runner.\n"
            "Exit codes: 0 closed normally, 1 a wrong command line, the window could not open or the game\n"
            "could not save on the way out, 2 scripted play failed, 3 no desktop session to open the window "
            "in."));
        // A new option must be listed here as well as declared above, or parse rejects it as
        // unknown.
        parser.addOptions({dataFolder, assetsFolder, verbose, playSeconds, screenshotFolder, frameTime,
                           benchFrames, saveEvery, maxFps});
    }
};

} // namespace

QString FrontEndOptions::Answer(const QStringList& arguments) {
    OptionParser options;
    options.parser.parse(arguments); // a mistake is reported by Parse, once the program goes on
    // addHelpOption also registers --help-all, but the option it returns stands for --help alone,
    // so the longer form is looked up by name. Help wins when --version is given too.
    if (options.parser.isSet(options.help) || options.parser.isSet(QStringLiteral("help-all"))) {
        // Asked before the application exists, Qt cannot name the program itself.
        return options.parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                 QStringLiteral("vellomir"));
    }
    if (options.parser.isSet(options.version)) {
        return QStringLiteral("Vellomir %1\n").arg(QStringLiteral(VELLOMIR_VERSION));
    }
    return {};
}

FrontEndOptions FrontEndOptions::Parse(const QStringList& arguments, QString& error) {
    OptionParser parsed;
    QCommandLineParser& parser = parsed.parser;
    FrontEndOptions options;
    // parse only records a mistake, where process would print it and exit; the caller keeps the
    // choice of stream and exit code.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return options;
    }
    // Only options are accepted: "vellomir 30" stops with "Unexpected argument: 30".
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument: ") + parser.positionalArguments().front();
        return options;
    }
    options.dataFolder = parser.value(parsed.dataFolder);
    options.assetsFolder = parser.value(parsed.assetsFolder);
    options.screenshotFolder = parser.value(parsed.screenshotFolder);
    options.verbose = parser.isSet(parsed.verbose);

    // Each number must be positive and finite (a "nan" would play or wait for ever); a mistake names
    // the option and what it needs.
    auto readPositive = [&](const QCommandLineOption& option, auto& target, auto convert, const char* unit) {
        // Once one option has failed the rest are skipped, so the mistake reported is the first in
        // the order of the calls below, not of the command line: "--max-fps x --play-seconds 0"
        // names play-seconds. `error` must therefore be empty when Parse is called.
        if (!parser.isSet(option) || !error.isEmpty()) {
            return;
        }
        bool valid = false;
        const auto value = convert(parser.value(option), &valid);
        // Written as !(value > 0) because comparisons with nan are false, so value <= 0 would let
        // it through. Infinity passes that test and is caught by isfinite; the cast lets the
        // integer options share the check.
        if (!valid || !(value > 0) || !std::isfinite(static_cast<double>(value))) {
            error = QStringLiteral("--%1 needs a positive number of %2").arg(option.names().front(), unit);
            return;
        }
        // The optional is filled only here, so an absent option stays unset and RunFrontEnd can
        // tell it from a given value.
        target = value;
    };
    readPositive(
        parsed.playSeconds, options.playSeconds,
        [](const QString& text, bool* ok) { return text.toDouble(ok); }, "seconds");
    readPositive(
        parsed.frameTime, options.frameTime, [](const QString& text, bool* ok) { return text.toFloat(ok); },
        "seconds");
    readPositive(
        parsed.saveEvery, options.saveEvery, [](const QString& text, bool* ok) { return text.toDouble(ok); },
        "seconds");
    readPositive(
        parsed.benchFrames, options.benchFrames,
        [](const QString& text, bool* ok) { return text.toLongLong(ok); }, "frames");
    // No upper bound is checked here: 120 is stored as given and handed to the host's
    // SetMaxFramesPerSecond.
    readPositive(
        parsed.maxFps, options.maxFramesPerSecond,
        [](const QString& text, bool* ok) { return text.toInt(ok); }, "frames");
    return options;
}

} // namespace vellomir
