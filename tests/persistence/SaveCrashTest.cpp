#include "core/Data.h"
#include "core/DataLocal.h"
#include "engine/ErrorLog.h"
#include "engine/Runtime.h"
#include "persistence/SaveLoadManager.h"
#include "platform/MemoryStoredPreferences.h"
#include "support/TemporaryFolder.h"

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vellomir {
namespace {

using testing::TemporaryFolder;

SaveLoadOptions CrashOptions(StoredPreferences& preferences, const DeviceLanguage& language) {
    SaveLoadOptions options;
    options.saveKey = "cr4shK3y";
    options.versionText = "1.0.0";
    options.preferences = &preferences;
    options.deviceLanguage = &language;
    return options;
}

// The child: plays on from the saves and saves as fast as it can, telling the parent each play time
// whose save has completed. It only ever ends by being killed.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int reportTo) {
    Runtime runtime;
    LocalFileSystem files;
    MemoryStoredPreferences preferences;
    const FixedDeviceLanguage language(SystemLanguage::english, "en");
    SaveLoadManager manager(folder, files, Clock::Device(), CrashOptions(preferences, language));
    manager.LoadAtStart();
    const char ready = 'r';
    if (::write(reportTo, &ready, 1) != 1) {
        ::_exit(2);
    }
    for (;;) {
        Data::data()->timeActivePlay += 1;
        Data::data()->GoldIncrease(1);
        if (manager.SaveNow()) {
            const float saved = Data::data()->timeActivePlay;
            if (::write(reportTo, &saved, sizeof saved) != sizeof saved) {
                ::_exit(2);
            }
        }
    }
}

TEST(SaveCrash, AKillAtAnyMomentLeavesACompleteSaveThatNeverGoesBack) {
    ErrorLog::SetEcho(false);
    TemporaryFolder folder;
    std::mt19937 random(50);
    std::uniform_int_distribution<int> microseconds(0, 20'000);
    float lastSaved = 0;
    MemoryStoredPreferences preferences;
    const FixedDeviceLanguage language(SystemLanguage::english, "en");

    for (int kill = 0; kill < 50; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveUntilKilled(folder.Path(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        char ready = 0;
        ASSERT_EQ(::read(pipeEnds[0], &ready, 1), 1) << "the child did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself at kill " << kill;
        float saved = 0;
        while (::read(pipeEnds[0], &saved, sizeof saved) == sizeof saved) {
            lastSaved = saved;
        }
        ::close(pipeEnds[0]);

        Runtime restarted; // the game starts again after the kill
        LocalFileSystem files;
        SaveLoadManager next(folder.Path(), files, Clock::Device(), CrashOptions(preferences, language));
        next.LoadAtStart();
        ASSERT_FALSE(next.saveMainBroken) << "kill " << kill;
        ASSERT_FALSE(next.saveBackupBroken) << "kill " << kill;
        // The save in flight at the kill may or may not have landed; nothing before it may be lost.
        EXPECT_GE(Data::data()->timeActivePlay, lastSaved) << "kill " << kill;
        EXPECT_LE(Data::data()->timeActivePlay, lastSaved + 1) << "kill " << kill;
        EXPECT_EQ(Data::data()->gold, Data::data()->timeActivePlay) << "kill " << kill;
        // The next child plays on from here, even when the kill came between its save and its report.
        lastSaved = Data::data()->timeActivePlay;
    }
    EXPECT_GT(lastSaved, 0) << "no save completed before any kill";
}

} // namespace
} // namespace vellomir
