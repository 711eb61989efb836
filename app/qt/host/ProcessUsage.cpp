/*
 * Reads CPU time from POSIX clocks and memory from Linux's /proc; each call reads afresh, so a
 * cost is the difference between two readings.
 */
#include "host/ProcessUsage.h"

#include <ctime>
#include <fstream>
#include <string>

namespace vellomir {

namespace {
double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
} // namespace

double ProcessUsage::ProcessCpuSeconds() {
    return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

double ProcessUsage::ThreadCpuSeconds() {
    return CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

ProcessUsage::Memory ProcessUsage::ResidentMemory() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    std::string field;
    // Goes word by word and takes a number only after a matching label. The kernel counts in kB,
    // so 2048 becomes 2 MiB; a label not found leaves 0.
    while (status >> field) {
        double kib = 0;
        if (field == "VmRSS:" && status >> kib) {
            memory.residentMiB = kib / 1024;
        } else if (field == "VmHWM:" && status >> kib) {
            memory.peakMiB = kib / 1024;
        }
    }
    return memory;
}

} // namespace vellomir
