/*
 * Moves a damaged save out of the way under a rescue name and checks that no earlier copy is lost.
 * SetFileAside tries the plain name first, then adds the text of RescueTimeStamp before the
 * extension, then a counter.
 */
#include "persistence/SetAside.h"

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

TEST(SetAside, TheTimeStampHasNoLeadingZeros) {
    EXPECT_EQ(RescueTimeStamp(DateTime::FromCivil(2026, 1, 5, 9, 3, 0)), "2026-1-5 9-3-0");
    EXPECT_EQ(RescueTimeStamp(DateTime::FromCivil(2026, 12, 25, 23, 59, 58)), "2026-12-25 23-59-58");
}

TEST(SetAside, AnEarlierRescuedCopyIsNeverReplaced) {
    TemporaryFolder folder;
    LocalFileSystem files;
    const DateTime now = DateTime::FromCivil(2026, 1, 5, 9, 3, 0);
    const auto main = folder / "Vellomir.data";

    const char* expected[] = {"Vellomir_CORRUPTED.save", "Vellomir_CORRUPTED (2026-1-5 9-3-0).save",
                              "Vellomir_CORRUPTED (2026-1-5 9-3-0 2).save",
                              "Vellomir_CORRUPTED (2026-1-5 9-3-0 3).save"};
    // The clock stands still at the same now, so the passes run through the naming steps: the
    // plain name, the time stamp, then the stamp with 2 and with 3.
    for (int i = 0; i < 4; ++i) {
        WriteWholeFile(main, "damaged " + std::to_string(i));
        const SetAsideResult result = SetFileAside(files, main, "Vellomir_CORRUPTED.save", now);
        ASSERT_FALSE(result.error) << *result.error;
        EXPECT_EQ(result.path, folder / expected[i]);
        EXPECT_FALSE(std::filesystem::exists(main));
    }
    // Reading all four back at the end shows that no later move wrote over an earlier copy.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ReadWholeFile(folder / expected[i]), "damaged " + std::to_string(i));
    }
}

TEST(SetAside, AFailedMoveLeavesTheFileWhereItWas) {
    TemporaryFolder folder;
    FaultyFileSystem files;
    const auto main = folder / "Vellomir.data";
    WriteWholeFile(main, "damaged");
    // The first rename is refused with EACCES, as in a folder without write permission.
    files.FailAt(FileStep::rename, 1, EACCES);

    const SetAsideResult result =
        SetFileAside(files, main, "Vellomir_CORRUPTED.save", DateTime::FromCivil(2026, 1, 1));

    EXPECT_TRUE(result.error);
    EXPECT_EQ(ReadWholeFile(main), "damaged");
}

} // namespace
} // namespace vellomir
