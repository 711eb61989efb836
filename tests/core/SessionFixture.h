#pragma once

#include "core/Data.h"
#include "core/HUDEvents.h"
#include "customization/FirstCharacterChoice.h"
#include "engine/Clock.h"
#include "platform/MemoryStoredPreferences.h"
#include "session/GameSession.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace vellomir {

/// A whole game in a temporary data folder, on a clock that moves only with the frames played (or
/// when a test jumps it, as an absence does).
class SessionFixture : public QuietLog {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        QuietLog::SetUp();
        Clock::SetDevice(&clock);
        StartSession();
    }
    void TearDown() override {
        session.reset();
        Clock::SetDevice(nullptr);
        QuietLog::TearDown();
    }

    /// A new run of the game on the same folder and preferences: the process started again.
    void StartSession() {
        session.reset();
        session = std::make_unique<GameSession>(
            GameSessionSetup{folder.Path(), VELLOMIR_DEFAULT_ASSETS_DIR, nullptr, &preferences, {}, false});
        session->Start();
        session->Frame(kFrame); // the start scene loads the record and opens the game scene
        HUDEvents::instance()->OnToastEvent.Subscribe([this](const std::string& text, bool error) {
            toasts.push_back({text, error});
        });
        session->Frame(kFrame); // the game scene starts: set-up and the away income of the start
    }

    void MakeFirstChoice() { StartupButtonSelectCharacter(0, 0); }

    void Play(double seconds) {
        for (double played = 0; played < seconds; played += kFrame) {
            clock.AdvanceSeconds(kFrame);
            session->Frame(kFrame);
        }
    }

    struct Toast {
        std::string text;
        bool error;
    };

    testing::TemporaryFolder folder;
    MemoryStoredPreferences preferences;
    ManualClock clock{DateTime::FromCivil(2026, 12, 22, 18, 0, 0)};
    std::unique_ptr<GameSession> session;
    std::vector<Toast> toasts;
};

} // namespace vellomir
