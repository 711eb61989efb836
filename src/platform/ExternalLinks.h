#pragma once

#include <string>
#include <vector>

namespace vellomir {

/// Opens an address (a web page, a local document, a "mailto:" mail form) in the device's browser or mail
/// program.
class ExternalLinks {
public:
    virtual ~ExternalLinks() = default;
    /// False when the device could not open it.
    virtual bool Open(const std::string& url) = 0;

    /// The front end's opener, otherwise `RecordingLinks` (headless, tests).
    static ExternalLinks& Active();
    /// Replaces the opener; nullptr restores the default. The caller keeps ownership.
    static void SetActive(ExternalLinks* links);
};

/// The headless opener: keeps what it was asked to open and opens nothing.
class RecordingLinks final : public ExternalLinks {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

} // namespace vellomir
