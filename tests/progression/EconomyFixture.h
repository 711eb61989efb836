#pragma once

#include "core/AssetFile.h"
#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/UpgradeEvents.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "localization/LanguageManager.h"
#include "persistence/SaveLoadManager.h"
#include "platform/FileSystem.h"
#include "progression/BuildingManager.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeManager.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"
#include "ui/UIButtonBuyQuantity.h"

#include <memory>

namespace vellomir {

/// A new game's record, live hubs, and every class-wide value of the economy back at its start, so
/// each test begins as a fresh game does and leaves nothing behind for the next.
class EconomyFixture : public QuietLog {
protected:
    void SetUp() override {
        QuietLog::SetUp();
        Data::data() = std::make_shared<PlayerData>();
        // The buttons write their texts as the game does, in the shipped English.
        LanguageManager::state().table.LoadFolder(AssetPath("i18n"));
        LanguageManager::state().table.SetCurrentLanguage("English");
        ErrorLog::Clear();
    }
    void TearDown() override {
        Data::data().reset();
        QuietLog::TearDown();
    }

    PlayerData& record() { return *Data::data(); }
    /// A purchase asked for the record to be saved.
    bool SaveRequested() const { return saveManager.save; }

    /// Every class's shared state, fresh for each test.
    Runtime runtime;
    UpgradeEvents upgradeEvents;
    HUDEvents hudEvents;
    testing::TemporaryFolder folder;
    LocalFileSystem files;
    ManualClock clock;
    SaveLoadManager saveManager{folder.Path(), files, clock, SaveLoadOptions{}};
};

} // namespace vellomir
