/*
 * Checks where lines written through ErrorLog end up while a DiagnosticLogFile exists and after it
 * is gone. The log object takes over the lines for as long as it lives, so the tests steer it by
 * scope, and the static ErrorLog::Write needs no reference to it. The fixture catches std::cerr in
 * a string, which stands for the terminal.
 */
#include "platform/DiagnosticLogFile.h"

#include "engine/ErrorLog.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace vellomir {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// What the error log shows on the terminal while the test runs.
class DiagnosticLogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        saved = std::cerr.rdbuf(terminal.rdbuf());
    }
    // The buffer must go back before the fixture's members are destroyed, or std::cerr would keep
    // pointing at the freed terminal stream.
    void TearDown() override { std::cerr.rdbuf(saved); }
    std::filesystem::path Folder() const { return folder.path().toStdString(); }

    QTemporaryDir folder;
    std::ostringstream terminal;
    std::streambuf* saved = nullptr;
};

TEST_F(DiagnosticLogFileTest, LinesGoToTheFileNotTheTerminalAndTheRunBeforeIsKept) {
    {
        // The inner blocks end each log's life before the next begins; opening the second one is
        // what moves the first one's line to the previous file.
        DiagnosticLogFile log(Folder(), false);
        ASSERT_TRUE(log.isOpen());
        ErrorLog::Write("NEW SAVE");
    }
    {
        DiagnosticLogFile log(Folder(), false);
        ErrorLog::Write("Checking ");
        EXPECT_EQ(ReadFile(log.path()), "Checking \n") << "each line is on disk as soon as it is written";
    }
    EXPECT_EQ(ReadFile(Folder() / DiagnosticLogFile::kPreviousFileName), "NEW SAVE\n");
    EXPECT_EQ(terminal.str(), "");
    ErrorLog::Write("after the window closed");
    EXPECT_EQ(ReadFile(Folder() / DiagnosticLogFile::kFileName), "Checking \n");
    EXPECT_EQ(terminal.str(), "after the window closed\n")
        << "without its file the log shows on the terminal";
}

TEST_F(DiagnosticLogFileTest, VerboseShowsTheLinesOnTheTerminalToo) {
    DiagnosticLogFile log(Folder(), true);
    ErrorLog::Write("GetSystemLanguage");
    EXPECT_EQ(ReadFile(log.path()), "GetSystemLanguage\n");
    EXPECT_EQ(terminal.str(), "GetSystemLanguage\n");
}

TEST_F(DiagnosticLogFileTest, ALogThatCannotBeWrittenLosesNoLine) {
    const std::filesystem::path blocked = Folder() / "not-a-folder";
    // A plain file takes the folder's path, so nothing can be created beneath it. The unnamed
    // stream closes at the end of the statement, before the log tries.
    std::ofstream(blocked) << "a file where the data folder should be";
    DiagnosticLogFile log(blocked, false);
    EXPECT_FALSE(log.isOpen());
    ErrorLog::Write("Bad enemy type");
    EXPECT_NE(terminal.str().find("diagnostic log not written"), std::string::npos) << terminal.str();
    EXPECT_NE(terminal.str().find("Bad enemy type\n"), std::string::npos) << terminal.str();
}

} // namespace
} // namespace vellomir
