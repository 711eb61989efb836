/*
 * Checks that preferences live on through the file in their folder: Save stores them and a newly
 * constructed FilePreferences reads them back. Each check of stored values therefore uses a second
 * object on the same folder, not the one that was changed. The constructor also deals with a file
 * it cannot parse, by setting it aside and starting empty.
 */
#include "persistence/FilePreferences.h"

#include "engine/ErrorLog.h"
#include "support/FaultyFileSystem.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using testing::FaultyFileSystem;
using testing::FileStep;
using testing::ReadWholeFile;
using testing::TemporaryFolder;
using testing::WriteWholeFile;

const DateTime kNow = DateTime::FromCivil(2026, 2, 3, 4, 5, 6);

TEST(FilePreferences, WhatIsSavedIsThereInTheNextRun) {
    TemporaryFolder folder;
    LocalFileSystem files;
    {
        // The inner scope ends this object before the next is built, so what the next one finds
        // can only come from the file.
        FilePreferences preferences(files, folder.Path(), kNow);
        preferences.SetString("MySettings", R"({"volumeSfx":0.5})");
        preferences.SetString("gone", "x");
        preferences.DeleteKey("gone");
        ASSERT_TRUE(preferences.Save());
    }
    FilePreferences next(files, folder.Path(), kNow);
    EXPECT_EQ(next.GetString("MySettings"), R"({"volumeSfx":0.5})");
    EXPECT_FALSE(next.HasKey("gone"));
    EXPECT_EQ(next.GetString("gone"), std::nullopt);
}

TEST(FilePreferences, AFailedSaveIsReportedAndKeepsTheLastStoredOnes) {
    TemporaryFolder folder;
    FaultyFileSystem files;
    FilePreferences preferences(files, folder.Path(), kNow);
    preferences.SetString("MySettings", "first");
    ASSERT_TRUE(preferences.Save());
    ErrorLog::SetEcho(false);

    preferences.SetString("MySettings", "second");
    files.FailAt(FileStep::flush, 1);
    EXPECT_FALSE(preferences.Save());

    // The first object was already given "second", so asking it would not show what is stored. A
    // new one has to find "first", since the failed flush comes before the rename that replaces
    // the file.
    EXPECT_EQ(FilePreferences(files, folder.Path(), kNow).GetString("MySettings"), "first");
}

TEST(FilePreferences, ADamagedFileIsSetAsideAndThePreferencesStartEmpty) {
    TemporaryFolder folder;
    LocalFileSystem files;
    // The text stops after a colon and so is no complete JSON. It must reappear byte for byte
    // under the other name, though no Save is called here.
    WriteWholeFile(folder / FilePreferences::kFileName, "{\"format\":");
    ErrorLog::SetEcho(false);

    FilePreferences preferences(files, folder.Path(), kNow);

    EXPECT_FALSE(preferences.HasKey("MySettings"));
    EXPECT_EQ(ReadWholeFile(folder / FilePreferences::kCorruptedName), "{\"format\":");
}

} // namespace
} // namespace vellomir
