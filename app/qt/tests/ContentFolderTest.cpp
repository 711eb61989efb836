#include "launch/ContentFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

// A folder holding an installed game (prefix/bin, prefix/share/vellomir), a build folder and a bare copy.
class ContentFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        for (const char* folder : {"prefix/bin", "prefix/share/vellomir/data", "build", "copy/bin"}) {
            ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        }
        QFile settings(Path("prefix/share/vellomir/data/settings.json"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    }
    QString Path(const char* relative) const { return QDir(root.path()).filePath(relative); }
    QTemporaryDir root;
};

TEST_F(ContentFolderTest, AnInstalledGameReadsItsOwnShareFolderAndABuildTheSourceTree) {
    const QString source = Path("source/assets");
    const struct {
        const char* programFolder;
        const char* expected;
    } cases[] = {
        {"prefix/bin", "prefix/share/vellomir"},
        {"build", "source/assets"},
        // Moved away from its build folder, a copy never reads a source tree that may have gone.
        {"copy/bin", "copy/share/vellomir"},
    };
    for (const auto& run : cases) {
        const QString expected =
            QString::fromUtf8(run.expected) == "source/assets" ? source : Path(run.expected);
        EXPECT_EQ(FindContentFolder(Path(run.programFolder), Path("build"), source), expected)
            << run.programFolder;
    }
}

} // namespace
} // namespace vellomir
