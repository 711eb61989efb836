#include "LateGameRecord.h"
#include "core/Data.h"
#include "engine/Runtime.h"
#include "persistence/SaveLoadManager.h"
#include "platform/MemoryStoredPreferences.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace vellomir {
namespace {

// One save of a late-game record as the timer makes it: checksums, the durable write of the main file
// (temporary file, flush to the device, rename, folder flush) and the settings. The flushes dominate on a
// real disk; the benchmark's folder is wherever the temporary folder of the machine lives.
void BM_SaveNowLateGameRecord(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vellomir-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    ErrorLog::SetEcho(false);
    LocalFileSystem files;
    MemoryStoredPreferences preferences;
    const FixedDeviceLanguage language(SystemLanguage::english, "en");
    SaveLoadOptions options;
    options.saveKey = "b3nchK3y";
    options.versionText = "1.0.0";
    options.preferences = &preferences;
    options.deviceLanguage = &language;
    {
        Runtime runtime;
        SaveLoadManager manager(pattern, files, Clock::Device(), options);
        manager.LoadAtStart();
        *Data::data() = LateGameRecord();
        manager.SaveNow(); // the first save of a run also takes a snapshot
        for (auto _ : state) {
            benchmark::DoNotOptimize(manager.SaveNow());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}
BENCHMARK(BM_SaveNowLateGameRecord)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vellomir
