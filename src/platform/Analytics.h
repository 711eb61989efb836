#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vellomir {

/// Receives the game's named analytics events. Nothing in the game waits for or reads an answer,
/// so a service that drops everything is a valid one.
class Analytics {
public:
    using Value = std::variant<int, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~Analytics() = default;
    virtual void Send(const std::string& eventName, const Parameters& parameters) = 0;

    /// The service the game sends to; by default one that keeps nothing.
    static Analytics& Active();
    /// Replaces the service; nullptr restores the default. The caller keeps ownership.
    static void SetActive(Analytics* analytics);
};

/// Keeps every event in memory, for tests and for the headless driver's summary.
class RecordingAnalytics final : public Analytics {
public:
    struct Sent {
        std::string eventName;
        Parameters parameters;
    };
    void Send(const std::string& eventName, const Parameters& parameters) override {
        sent.push_back(Sent{eventName, parameters});
    }
    std::vector<Sent> sent;
};

} // namespace vellomir
