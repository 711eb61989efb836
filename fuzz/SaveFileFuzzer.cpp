// libFuzzer target for the save file loader: `make fuzz` builds it with clang and runs it briefly.
// Inputs starting with 'R' are a record's JSON text, stored with correct checksums so that the record
// reader is reached; any other input is the bytes of a save file as found on the device.

#include "core/DataLocal.h"
#include "engine/ErrorLog.h"
#include "support/SaveFileProperty.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr const char* kKey = "fuzzK3y!";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vellomir;
    static const bool muted = (ErrorLog::SetEcho(false), true);
    (void)muted;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string bytes;
    if (input.starts_with('R')) {
        bytes = testing::SaveFileAround(input.substr(1), kKey);
    } else {
        bytes = std::string(input);
    }
    const std::string problem = testing::SaveFileProblem(bytes, kKey);
    ErrorLog::Clear();
    DataLocal::dataLocal() = PlayerDataLocal{};
    if (!problem.empty()) {
        std::fprintf(stderr, "save file fuzzer: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
