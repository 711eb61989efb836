#include "platform/Analytics.h"

namespace vellomir {

namespace {
class DiscardingAnalytics final : public Analytics {
public:
    void Send(const std::string&, const Parameters&) override {}
};
Analytics* activeAnalytics = nullptr;
} // namespace

Analytics& Analytics::Active() {
    static DiscardingAnalytics discarding; // keeps nothing: every game may share it
    return activeAnalytics != nullptr ? *activeAnalytics : discarding;
}

void Analytics::SetActive(Analytics* analytics) {
    activeAnalytics = analytics;
}

} // namespace vellomir
