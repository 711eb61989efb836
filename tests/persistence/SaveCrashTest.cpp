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

SaveLoadOptions CrashOptions(StoredPreferences& preferences, const DeviceLanguage& language,
                             SaveWrites writes = SaveWrites::inCaller) {
    SaveLoadOptions options;
    options.writes = writes;
    options.saveKey = "cr4shK3y";
    options.versionText = "1.0.0";
    options.preferences = &preferences;
    options.deviceLanguage = &language;
    return options;
}

// How the child saves: every `savedAtOnceEvery`-th step with `SaveNow`, the steps between as saves during
// play, which the writer may still be writing (or have replaced by a newer one) when the kill comes.
struct CrashCase {
    const char* name;
    SaveWrites writes;
    int savedAtOnceEvery;
};

// The child: plays on from the saves and saves as fast as it can, telling the parent each play time
// whose save has completed. It only ever ends by being killed.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int reportTo, const CrashCase& how) {
    Runtime runtime;
    LocalFileSystem files;
    MemoryStoredPreferences preferences;
    const FixedDeviceLanguage language(SystemLanguage::english, "en");
    SaveLoadManager manager(folder, files, Clock::Device(), CrashOptions(preferences, language, how.writes));
    manager.LoadAtStart();
    const char ready = 'r';
    if (::write(reportTo, &ready, 1) != 1) {
        ::_exit(2);
    }
    for (int step = 1;; ++step) {
        Data::data()->timeActivePlay += 1;
        Data::data()->GoldIncrease(1);
        if (step % how.savedAtOnceEvery != 0) {
            manager.SaveAtFrameEnd();
            manager.Update(0, 0);
            continue;
        }
        if (manager.SaveNow()) {
            const float saved = Data::data()->timeActivePlay;
            if (::write(reportTo, &saved, sizeof saved) != sizeof saved) {
                ::_exit(2);
            }
        }
    }
}

class SaveCrashTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(SaveCrashTest, AKillAtAnyMomentLeavesACompleteSaveThatNeverGoesBack) {
    const CrashCase& how = GetParam();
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
            SaveUntilKilled(folder.Path(), pipeEnds[1], how);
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
        // The saves in flight at the kill may or may not have landed; nothing before them may be lost.
        EXPECT_GE(Data::data()->timeActivePlay, lastSaved) << "kill " << kill;
        EXPECT_LE(Data::data()->timeActivePlay, lastSaved + static_cast<float>(how.savedAtOnceEvery))
            << "kill " << kill;
        EXPECT_EQ(Data::data()->gold, Data::data()->timeActivePlay) << "kill " << kill;
        // The next child plays on from here, even when the kill came between its save and its report.
        lastSaved = Data::data()->timeActivePlay;
    }
    EXPECT_GT(lastSaved, 0) << "no save completed before any kill";
}

INSTANTIATE_TEST_SUITE_P(EveryWayOfSaving, SaveCrashTest,
                         ::testing::Values(CrashCase{"SavedAtOnce", SaveWrites::inCaller, 1},
                                           CrashCase{"SavedDuringPlayOnTheWriter", SaveWrites::ownThread, 8}),
                         [](const ::testing::TestParamInfo<CrashCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace vellomir
