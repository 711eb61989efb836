#include "platform/ExternalLinks.h"

#include "engine/Runtime.h"

namespace vellomir {

namespace {
ExternalLinks* activeLinks = nullptr;

// Without a desktop a game's links are only noted; a fresh game has opened none.
struct NotedLinks {
    static constexpr ResetOn resetOn = ResetOn::newRuntime;
    RecordingLinks recording;
};
} // namespace

ExternalLinks& ExternalLinks::Active() {
    return activeLinks != nullptr ? *activeLinks : Runtime::State<NotedLinks>().recording;
}

void ExternalLinks::SetActive(ExternalLinks* links) {
    activeLinks = links;
}

} // namespace vellomir
