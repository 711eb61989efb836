/*
 * Checks QtStoredPreferences against real files in temporary folders: texts must survive a save
 * unchanged, and whatever odd thing stands at the path must not leak in or be written through. A
 * restart is played by building a second object on the same path, so its answers come from the
 * disk. Save tells by its result whether the write worked.
 */
#include "platform/QtStoredPreferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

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
        // The block destroys this object before the next one is built, so the file is all that
        // links the two.
        QtStoredPreferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("MySettings"));
        EXPECT_EQ(preferences.GetString("MySettings"), std::nullopt);
        preferences.SetString("MySettings", settings);
        // A slash marks a group in Qt's settings files, yet the key must be found again under the
        // very same name.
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
    // An empty key gives no value, the same answer as a key that was not stored.
    EXPECT_EQ(restarted.GetString(""), std::nullopt);
}

TEST(QtStoredPreferences, AnEmptyTextIsStillAKey) {
    QTemporaryDir folder;
    QtStoredPreferences preferences(folder.filePath("preferences.ini"));
    // An empty text and a missing key must stay apart after the restart: here the answer is an
    // empty string, not std::nullopt.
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
    // A value is set first so that Save has something to write.
    preferences.SetString("MySettings", "{}");
    EXPECT_FALSE(preferences.Save());
}

// Preferences keep the account's e-mail and the enciphered password: the file is the player's alone, and
// whatever else stands under its name is set aside unread (a pipe would hang the start, a link lead
// anywhere, a huge file fill the memory).
TEST(QtStoredPreferences, TheFileIsThePlayersAloneAndOnlyASaneRegularFileIsRead) {
    enum class Planted { nothing, worldReadable, pipe, link, huge };
    const struct {
        const char* name;
        Planted planted;
        bool keepsValue;
    } cases[] = {
        {"no file yet", Planted::nothing, false}, {"a world-readable file", Planted::worldReadable, true},
        {"a pipe", Planted::pipe, false},         {"a link", Planted::link, false},
        {"a 2 MiB file", Planted::huge, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString file = QDir(folder.path()).filePath("preferences.ini");
        const QString outside = QDir(elsewhere.path()).filePath("private.ini");
        {
            QFile write(outside);
            ASSERT_TRUE(write.open(QIODevice::WriteOnly));
            // The copy and the link both lead to this text, so the cases differ in how the file
            // stands at the path and not in what it says.
            write.write("[General]\nMySettings=outside\n");
        }
        switch (test.planted) {
        case Planted::nothing:
            break;
        case Planted::worldReadable:
            ASSERT_TRUE(QFile::copy(outside, file));
            ::chmod(QFile::encodeName(file).constData(), 0644);
            break;
        case Planted::pipe:
            // Opening a pipe for reading blocks while nobody writes to it, so this case would hang
            // rather than fail if the store opened it plainly.
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            break;
        case Planted::link:
            ASSERT_TRUE(QFile::link(outside, file));
            break;
        case Planted::huge: {
            QFile write(file);
            ASSERT_TRUE(write.open(QIODevice::WriteOnly));
            write.write(QByteArray(2 * 1024 * 1024, 'x'));
            break;
        }
        }

        QtStoredPreferences preferences(file);
        EXPECT_EQ(preferences.GetString("MySettings").has_value(), test.keepsValue);
        // Whatever was planted, the store must still be usable: a new value is taken and Save puts
        // a regular file in place.
        preferences.SetString("MySettings", "mine");
        ASSERT_TRUE(preferences.Save());

        struct stat info {};
        // lstat describes the link itself, where stat would follow it and report the regular file
        // behind; a link left in place therefore fails the next check.
        ASSERT_EQ(::lstat(QFile::encodeName(file).constData(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        // The mask keeps the permission bits, and 0600 is read and write for the owner. The
        // world-readable case began at 0644, so its file must have been tightened.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(QtStoredPreferences(file).GetString("MySettings"), std::optional<std::string>("mine"));
        // Had the save gone through the link, this file would now hold "mine".
        QFile read(outside);
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        EXPECT_EQ(read.readAll(), QByteArray("[General]\nMySettings=outside\n"));
    }
}

} // namespace
} // namespace vellomir
