#pragma once

namespace vellomir {

/// Decides from the local date whether one of the two yearly holidays runs, and tells the run: the
/// holiday weather and its income boost, and the holiday fireflies (`EconomyInputs`). Out of season the
/// holiday's announcement is marked unseen, so that it shows again next year.
class HolidayManager {
public:
    /// From the device clock; run by the start screens and at every set-up of the run.
    static void CheckHolidays();
    static bool christmasActive();
    static bool springFestivalActive();
};

} // namespace vellomir
