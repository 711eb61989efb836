#include "core/AwayTimeline.h"
#include "core/SessionFixture.h"
#include "persistence/KeyedStore.h"
#include "persistence/SaveFilePaths.h"
#include "session/MainController.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vellomir {
namespace {

// The game's time away across a restart, on a device clock in a real time zone that a test can change.
class AwayClockTest : public SessionFixture {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) {
            zoneBefore_ = zone;
        }
        SetZone("Europe/Berlin");
        QuietLog::SetUp();
        Clock::SetDevice(&zoned);
    }
    void TearDown() override {
        session.reset();
        Clock::SetDevice(nullptr);
        if (zoneBefore_) {
            setenv("TZ", zoneBefore_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        QuietLog::TearDown();
    }
    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    // Plays a few seconds from `utc`, quits, and returns the hours of absence counted so far.
    double PlayAndQuitAt(DateTime utc) {
        zoned.SetUtc(utc);
        StartSession();
        MakeFirstChoice();
        for (int frame = 0; frame < 120; ++frame) {
            zoned.AdvanceSeconds(kFrame);
            session->Frame(kFrame);
        }
        const double hours = Data::data()->achPerfectAwayBonusHoursTimer;
        session->ApplicationQuit();
        return hours;
    }
    // Starts again after `awaySeconds` of real time and returns the hours of absence the start paid.
    double HoursPaidAfter(double awaySeconds, double hoursBefore) {
        zoned.AdvanceSeconds(awaySeconds);
        StartSession();
        return Data::data()->achPerfectAwayBonusHoursTimer - hoursBefore;
    }

    ZonedManualClock zoned{DateTime::FromCivil(2026, 1, 1)};
    std::optional<std::string> zoneBefore_;
};

TEST_F(AwayClockTest, DaylightSavingShiftsAndZoneChangesPayOnlyTheRealTimeAway) {
    struct Case {
        const char* name;
        DateTime quitUtc;
        const char* zoneAtStart;
    };
    const Case cases[] = {
        // 01:30 CET, back at 03:30 CEST: the local clock moved two hours in one.
        {"spring forward in Berlin", DateTime::FromCivil(2026, 3, 29, 0, 30), "Europe/Berlin"},
        // 02:30 CEST, back at 02:30 CET: the local clock did not move at all.
        {"autumn back in Berlin", DateTime::FromCivil(2026, 10, 25, 0, 30), "Europe/Berlin"},
        // Flown from Berlin to New York: the local clock went back five hours.
        {"zone changed westwards", DateTime::FromCivil(2026, 6, 1, 12), "America/New_York"},
        // And from Berlin to Tokyo: seven hours forward.
        {"zone changed eastwards", DateTime::FromCivil(2026, 6, 1, 12), "Asia/Tokyo"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        SetZone("Europe/Berlin");
        const double hours = PlayAndQuitAt(c.quitUtc);
        SetZone(c.zoneAtStart);
        EXPECT_NEAR(HoursPaidAfter(3600, hours), 1.0, 1e-3) << c.name;
        session->ApplicationQuit();
    }
}

TEST_F(AwayClockTest, TheTimelineIsKeptBesideTheRecordInItsOwnEntry) {
    PlayAndQuitAt(DateTime::FromCivil(2026, 6, 1, 12));
    const StoreContent content = KeyedStore::Read(FileSystem::Device(), SaveFilePaths(folder.Path()).main);
    ASSERT_TRUE(content.Holds(AwayTimeline::kEntryKey));
    const nlohmann::ordered_json& entry = content.entries.at(AwayTimeline::kEntryKey);
    EXPECT_EQ(entry.at("seenUtc").get<std::string>().substr(0, 16), "2026-06-01T12:00");
    EXPECT_TRUE(entry.contains("reachedUtc"));
}

TEST_F(AwayClockTest, ARecordFromBeforeTheTimelinePaysOnItsOwnLocalTime) {
    const double hours = PlayAndQuitAt(DateTime::FromCivil(2026, 6, 1, 12));
    const SaveFilePaths paths(folder.Path());
    StoreContent content = KeyedStore::Read(FileSystem::Device(), paths.main);
    content.entries.erase(AwayTimeline::kEntryKey);
    ASSERT_FALSE(KeyedStore::Write(FileSystem::Device(), paths.main, content.entries));

    EXPECT_NEAR(HoursPaidAfter(2 * 3600, hours), 2.0, 1e-3);
}

} // namespace
} // namespace vellomir
