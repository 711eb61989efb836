#pragma once

#include "core/FireflyEvent.h"
#include "core/FireflyEventCount.h"
#include "engine/Component.h"
#include "engine/SingleInstance.h"

#include <array>
#include <string>
#include <vector>

namespace vellomir {

/// Every destroyed firefly sets off one event: mostly the regular coin drop, sometimes a bigger drop,
/// a timed boost of gold per second, of kill coins or of gemstone chances, a samurai horde or a swarm.
/// Timed events run on saved timers that stack, pause in a challenge and show as timer lines on the
/// HUD, beside the lines of the store's boosts and the holiday weather.
class FireflyEvents : public Component, public SingleInstance<FireflyEvents> {
public:
    static constexpr float chanceCoinDropBig = 0.01f;
    static constexpr float chanceCoinDropMEGA = 0.005f;
    static constexpr float chanceIncreaseGps = 0.1f;
    static constexpr float durationIncreaseGps = 90;
    static constexpr float chanceIncreaseGpsBIG = 0.005f;
    static constexpr float durationIncreaseGpsBIG = 30;
    static constexpr float chanceEnemyCoinDropMultiply = 0.06f;
    static constexpr float durationEnemyCoinDropMultiply = 60;
    static constexpr float chanceSamuraiFrenzy = 0.03f;
    static constexpr float durationSamuraiFrenzy = 10;
    static constexpr float chanceGemstoneFever = 0.04f;
    static constexpr float durationGemstoneFever = 70;
    static constexpr float chanceFireflySwarm = 0.01f;
    /// Regular drops in a row after which the next firefly is sure to bring a special event.
    static constexpr int regularEventSafetyCountMax = 8;
    static constexpr int increaseGpsBy = 4;
    static constexpr int increaseGpsBIGBy = 50;
    static constexpr int enemyCoinDropMultiplyMod = 4;
    static constexpr float gemstoneFeverMod = 5;
    static constexpr int fireflySwarmToSpawnCount = 5;
    /// The holiday weather's boost of gold per second.
    static constexpr float weatherGpsBoost = 0.2f;
    /// The first table index of the timed events.
    static constexpr std::size_t firstTimedEvent = 3;

    /// The event table as a new game has it (texts are set when the scene starts).
    static std::array<FireflyEvent, fireflyEventCount> NewTable();
    /// A record outside the table, never drawn.
    static FireflyEvent Unlisted(const char* name);

    /// The event table and the records beside it (`state()`). The effect values themselves are
    /// published where the buildings, the research and the kills read them (`EconomyInputs`, `RunInputs`).
    struct State {
        std::array<FireflyEvent, fireflyEventCount> events = NewTable();
        /// The store's and the holiday weather's timer lines, and the mark of a holiday firefly's kill.
        FireflyEvent shopGpsBoost = Unlisted("shopGpsBoost");
        FireflyEvent giftAmber = Unlisted("giftAmber");
        FireflyEvent snowStormGpsBoost = Unlisted("snowStormGpsBoost");
        int eventSamuraiFrenzyIndex = 6;
        float totalChance = 0;
    };
    static State& state();

    float timeElapsed = 0;

    /// Draws an event and starts it (a firefly's kill).
    FireflyEvent* GetRandomEvent(bool rainbowEvent);
    FireflyEvent* GetHolidayEvent() { return &state().giftAmber; }
    /// Rebuilds the cumulative chance scale from the unlocks and the big-event modifier.
    static void UpdateChanceValues();
    /// The special event whose slot on the cumulative scale holds `r`: the first whose slot
    /// (previous upper end, own upper end] holds it. A draw in no unlocked slot (r at 0, or past the
    /// scale by rounding) takes the nearest unlocked special event, never a locked one.
    static std::size_t SlotOf(float r);
    void AddActiveEvent(FireflyEvent& event, std::size_t index);
    void ToggleEvent(FireflyEvent& event, bool enable, bool loadedTimer);
    void ToggleWeatherBoost(bool enable);
    /// Switches running events on in normal mode (restored from their timers), off in a challenge.
    void ChangeGamemodeCheck();
    /// The timer lines on the HUD, in table order, then the weather's.
    std::vector<std::string> TimerLines() const;
    /// "mm:ss" of whole seconds; an hour or more shows all its minutes ("75:10").
    static std::string TimerText(float seconds);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void RunTimers(float deltaTime);
    void RefreshTimerLine(FireflyEvent& event, float secondsLeft);
    void RefreshWeatherLine(bool shown);

    bool normalModeLastFrame_ = true;
};

} // namespace vellomir
