#include "LateGameRecord.h"
#include "core/Data.h"
#include "engine/Runtime.h"
#include "persistence/SaveFileWriter.h"
#include "persistence/SaveLoadManager.h"
#include "platform/MemoryStoredPreferences.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace vellomir {
namespace {

// A save folder of its own, wherever the temporary folder of the machine lives, and a game that saves
// into it a late-game record.
class LateGameSaves {
public:
    explicit LateGameSaves(SaveWrites writes) {
        ErrorLog::SetEcho(false);
        if (::mkdtemp(folder_.data()) == nullptr) {
            folder_.clear();
            return;
        }
        SaveLoadOptions options;
        options.saveKey = "b3nchK3y";
        options.versionText = "1.0.0";
        options.preferences = &preferences_;
        options.deviceLanguage = &language_;
        options.writes = writes;
        manager_ = std::make_unique<SaveLoadManager>(folder_, files_, Clock::Device(), options);
        manager_->LoadAtStart();
        *Data::data() = LateGameRecord();
        manager_->SaveNow(); // the first save of a run also takes a snapshot
    }
    ~LateGameSaves() {
        manager_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    LateGameSaves(const LateGameSaves&) = delete;
    LateGameSaves& operator=(const LateGameSaves&) = delete;

    SaveLoadManager* Manager() { return manager_.get(); }
    FileSystem& Files() { return files_; }
    std::filesystem::path Folder() const { return folder_; }

private:
    std::string folder_ = (std::filesystem::temp_directory_path() / "vellomir-bench-XXXXXX").string();
    LocalFileSystem files_;
    MemoryStoredPreferences preferences_;
    const FixedDeviceLanguage language_{SystemLanguage::english, "en"};
    Runtime runtime_; // the live record's home
    std::unique_ptr<SaveLoadManager> manager_;
};

// One save of a late-game record made at once, as on quit or focus loss, and as every save was made in
// the frame before the writer had a thread: the copy, the checksums, the durable write of the main file
// (temporary file, flush to the device, rename, folder flush) and the settings. The flushes dominate on a
// real disk.
void BM_SaveNowLateGameRecord(benchmark::State& state) {
    LateGameSaves saves(SaveWrites::inCaller);
    if (saves.Manager() == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(saves.Manager()->SaveNow());
    }
}
BENCHMARK(BM_SaveNowLateGameRecord)->Unit(benchmark::kMillisecond);

// What a save during play costs the frame with the writer on its own thread: the copy of the record and
// of what is kept beside it, the settings when they changed, the hand-over. Only the frame's part is
// timed; each write is finished before the next frame's save.
void BM_SaveDuringPlayFrameCostLateGameRecord(benchmark::State& state) {
    LateGameSaves saves(SaveWrites::ownThread);
    SaveLoadManager* manager = saves.Manager();
    if (manager == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state) {
        Data::data()->GoldIncrease(1);
        const auto start = std::chrono::steady_clock::now();
        manager->SaveAtFrameEnd();
        manager->Update(0.016f, 0.016f);
        const auto end = std::chrono::steady_clock::now();
        manager->WaitForWrites();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_SaveDuringPlayFrameCostLateGameRecord)->UseManualTime()->Unit(benchmark::kMillisecond);

// What moved to the writer's thread: the record as JSON, the checksums, the durable write of the main
// file, the backup and snapshot checks.
void BM_SaveWriterPartLateGameRecord(benchmark::State& state) {
    LateGameSaves saves(SaveWrites::inCaller);
    if (saves.Manager() == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    SaveFileWriter writer(saves.Files(), SaveFilePaths(saves.Folder()), "b3nchK3y");
    const SaveJob job{std::make_shared<const PlayerData>(LateGameRecord()), {}, Clock::Device().Now(), {}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(writer.Write(job).mainSaved);
    }
}
BENCHMARK(BM_SaveWriterPartLateGameRecord)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vellomir
