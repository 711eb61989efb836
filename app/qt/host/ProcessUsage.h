#pragma once

namespace vellomir {

/// What the running process costs the device.
struct ProcessUsage {
    struct Memory {
        double residentMiB = 0;
        double peakMiB = 0;
    };

    /// CPU seconds of every thread of the process so far.
    static double ProcessCpuSeconds();
    /// CPU seconds of the calling thread so far.
    static double ThreadCpuSeconds();
    /// Resident memory now and at its highest, from the kernel's account of the process.
    static Memory ResidentMemory();
};

} // namespace vellomir
