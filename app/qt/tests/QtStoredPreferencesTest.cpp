#include "platform/QtStoredPreferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(QtStoredPreferences, TextsComeBackExactlyAfterARestart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("preferences.ini");
    // The settings record is JSON: quotes, back-slashes, line breaks and any script must survive.
    const std::string settings =
        "{\"languageActive\": 3,\n \"name\": \"Ninja \\\\ \xE5\xBF\x8D\xE8\x80\x85\"}";
    {
        QtStoredPreferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("MySettings"));
        EXPECT_EQ(preferences.GetString("MySettings"), std::nullopt);
        preferences.SetString("MySettings", settings);
        preferences.SetString("a/b", "slashed");
        preferences.SetString("gone", "soon");
        preferences.DeleteKey("gone");
        EXPECT_TRUE(preferences.HasKey("MySettings"));
        ASSERT_TRUE(preferences.Save());
    }
    ASSERT_TRUE(QFile::exists(file));
    QtStoredPreferences restarted(file);
    EXPECT_EQ(restarted.GetString("MySettings"), settings);
    EXPECT_EQ(restarted.GetString("a/b"), "slashed");
    EXPECT_FALSE(restarted.HasKey("gone"));
    EXPECT_EQ(restarted.GetString(""), std::nullopt);
}

TEST(QtStoredPreferences, AnEmptyTextIsStillAKey) {
    QTemporaryDir folder;
    QtStoredPreferences preferences(folder.filePath("preferences.ini"));
    preferences.SetString("empty", "");
    ASSERT_TRUE(preferences.Save());
    QtStoredPreferences restarted(folder.filePath("preferences.ini"));
    EXPECT_TRUE(restarted.HasKey("empty"));
    EXPECT_EQ(restarted.GetString("empty"), "");
}

TEST(QtStoredPreferences, SavingWhereNoFileCanBeWrittenFails) {
    QTemporaryDir folder;
    // A folder stands where the file should be: the write cannot succeed, even for the root user.
    ASSERT_TRUE(QDir(folder.path()).mkdir("preferences.ini"));
    QtStoredPreferences preferences(folder.filePath("preferences.ini"));
    preferences.SetString("MySettings", "{}");
    EXPECT_FALSE(preferences.Save());
}

} // namespace
} // namespace vellomir
