/*
 * Works out from one reading of the device clock which holidays run and stores the answer in the
 * shared economy inputs, where the two getters read it back. The getters do no date check of their
 * own, so they are only as fresh as the last `CheckHolidays`.
 */
#include "session/HolidayManager.h"

#include "core/Data.h"
#include "core/HolidayCalendar.h"
#include "engine/Clock.h"
#include "progression/EconomySeams.h"

namespace vellomir {

void HolidayManager::CheckHolidays() {
    const DateTime now = Clock::Device().Now();
    EconomyInputs::State& run = EconomyInputs::state();
    run.christmasActive = HolidayCalendar::WinterHolidayRunning(now);
    run.springFestivalActive = HolidayCalendar::SpringFestivalRunning(now);
    // The season flags are already set by now, so they are right even when no record is loaded.
    if (Data::data() == nullptr) {
        return;
    }
    if (!run.christmasActive) {
        Data::data()->winterSolsticeAnnouncmentSeen = false;
    }
    if (!run.springFestivalActive) {
        Data::data()->springFestivalAnnouncmentSeen = false;
    }
}

bool HolidayManager::christmasActive() {
    return EconomyInputs::state().christmasActive;
}

bool HolidayManager::springFestivalActive() {
    return EconomyInputs::state().springFestivalActive;
}

} // namespace vellomir
