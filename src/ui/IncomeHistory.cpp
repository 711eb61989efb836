/*
 * Feeds the live gold per second into the samples every frame and mirrors them to a chart file in
 * the save folder. The file is read once at start; after that the samples in memory lead and the
 * file follows. Two events cause a write: a sample falling due in Update, and an ascension, whose
 * handler closes the running best first.
 */
#include "ui/IncomeHistory.h"

#include "core/Data.h"
#include "core/MainControllerState.h"
#include "core/UpgradeEvents.h"
#include "engine/ErrorLog.h"
#include "engine/Time.h"
#include "persistence/KeyedStore.h"
#include "persistence/SaveLoadManager.h"

namespace vellomir {

namespace {

std::filesystem::path ChartFile(const SaveLoadManager& saves) {
    return saves.Paths().folder / IncomeHistory::fileName;
}

} // namespace

IncomeSamples IncomeHistory::Read(FileSystem& files, const std::filesystem::path& file) {
    const StoreContent content = KeyedStore::Read(files, file);
    if (content.status == StoreContent::Status::damaged) {
        ErrorLog::Write("The income chart " + file.filename().string() + " is damaged (" + content.problem +
                        "); the chart starts again");
    }
    // A missing entry gives default samples: empty lists and a full interval until the first
    // sample.
    const auto entry = content.entries.find(entryKey);
    return entry == content.entries.end() ? IncomeSamples{} : IncomeSamples::FromJson(entry->second);
}

void IncomeHistory::Start() {
    if (const SaveLoadManager* saves = SaveLoadManager::instance()) {
        samples_ = Read(saves->Files(), ChartFile(*saves));
    }
}

void IncomeHistory::OnEnable() {
    if (UpgradeEvents* upgrades = UpgradeEvents::instance()) {
        // OnDisable unsubscribes through this handle, so the token goes back to the object that
        // issued it, not to whichever instance is live by then.
        upgradeEvents_ = Handle<UpgradeEvents>(upgrades);
        ascendToken_ = upgrades->OnAscending.Subscribe([this] {
            samples_.Ascended();
            Keep();
        });
    }
}

void IncomeHistory::OnDisable() {
    if (UpgradeEvents* upgrades = upgradeEvents_.Get()) {
        upgrades->OnAscending.Unsubscribe(ascendToken_);
    }
    upgradeEvents_.Reset();
}

void IncomeHistory::Update() {
    const MainControllerState& session = MainControllerState::Live();
    const PlayerData* record = Data::data().get();
    // The chart follows the game's own income: not a challenge's, and not before play begins.
    if (record == nullptr || !session.bootupDone || session.gameMode != GameMode::normal) {
        return;
    }
    // Play returns true only when its countdown runs out, so the frames between cost no disk
    // write. Until then a new best of the day exists in memory only.
    if (samples_.Play(Time::state().deltaTime, record->gpsFull, record->daysSinceStart)) {
        Keep();
    }
}

void IncomeHistory::Keep() {
    SaveLoadManager* saves = SaveLoadManager::instance();
    if (saves == nullptr) {
        return;
    }
    if (FileError error =
            KeyedStore::Write(saves->Files(), ChartFile(*saves), {{entryKey, samples_.ToJson()}})) {
        ErrorLog::Write("The income chart was not kept: " + *error);
    }
}

} // namespace vellomir
