#pragma once

#include "platform/ExternalLinks.h"

namespace vellomir {

/// Opens links in the desktop's browser, documents that come with the game in its viewer, and "mailto:"
/// forms in its mail program (`QDesktopServices`).
class QtExternalLinks final : public ExternalLinks {
public:
    bool Open(const std::string& url) override;
};

} // namespace vellomir
