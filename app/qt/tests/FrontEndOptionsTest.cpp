/*
 * Checks how command line arguments become FrontEndOptions, and which message comes back for those
 * that cannot be used. Parse returns the options and reports trouble only through the error
 * string, which stays empty on success.
 */
#include "launch/FrontEndOptions.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// The first entry stands where argv holds the program's name. The list is taken by value, so
// adding the name leaves the caller's list as it was for the failure message.
FrontEndOptions Parse(QStringList arguments, QString& error) {
    arguments.prepend(QStringLiteral("vellomir"));
    return FrontEndOptions::Parse(arguments, error);
}

TEST(FrontEndOptions, ReadsScriptedPlayAndBenchmarkRuns) {
    QString error;
    const FrontEndOptions options =
        Parse({"--data-dir", "/tmp/d", "--play-seconds", "20", "--frame-time", "0.02", "--bench-frames",
               "3600", "--screenshot-dir", "shots", "--max-fps", "30"},
              error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(options.dataFolder, "/tmp/d");
    EXPECT_EQ(options.playSeconds, 20.0);
    // Compared exactly: the float nearest 0.02 is not the double nearest 0.02, so the suffix
    // matters.
    EXPECT_EQ(options.frameTime, 0.02f);
    EXPECT_EQ(options.benchFrames, 3600);
    EXPECT_EQ(options.maxFramesPerSecond, 30);
    EXPECT_EQ(options.screenshotFolder, "shots");
    EXPECT_TRUE(options.assetsFolder.isEmpty()) << "found beside the program unless named";
    EXPECT_FALSE(options.verbose);
}

TEST(FrontEndOptions, RefusesWhatItCannotUse) {
    // Qt's number parsing accepts nan and inf as numbers, so they need cases of their own; nan
    // also slips past a test for zero or less, since every such comparison with it is false.
    const struct {
        QStringList arguments;
        const char* expectedInError;
    } cases[] = {
        {{"--play-seconds", "soon"}, "--play-seconds needs a positive number of seconds"},
        {{"--play-seconds", "nan"}, "--play-seconds needs a positive number of seconds"},
        {{"--play-seconds", "inf"}, "--play-seconds needs a positive number of seconds"},
        {{"--frame-time", "0"}, "--frame-time needs a positive number of seconds"},
        {{"--frame-time", "nan"}, "--frame-time needs a positive number of seconds"},
        {{"--save-every", "nan"}, "--save-every needs a positive number of seconds"},
        {{"--bench-frames", "-5"}, "--bench-frames needs a positive number of frames"},
        {{"--bench-frames", "2.5"}, "--bench-frames"},
        {{"--max-fps", "0"}, "--max-fps needs a positive number of frames"},
        {{"--no-such-option"}, "no-such-option"},
        {{"stray"}, "Unexpected argument: stray"},
    };
    for (const auto& refused : cases) {
        // A fresh string for each case, so a message left from the case before cannot make this
        // one pass.
        QString error;
        Parse(refused.arguments, error);
        EXPECT_TRUE(error.contains(QString::fromUtf8(refused.expectedInError)))
            << refused.arguments.join(' ').toStdString() << " gave: " << error.toStdString();
    }
}

} // namespace
} // namespace vellomir
