#include "platform/ExternalLinks.h"

namespace vellomir {

namespace {
ExternalLinks* activeLinks = nullptr;
} // namespace

ExternalLinks& ExternalLinks::Active() {
    static RecordingLinks recording;
    return activeLinks != nullptr ? *activeLinks : recording;
}

void ExternalLinks::SetActive(ExternalLinks* links) {
    activeLinks = links;
}

} // namespace vellomir
