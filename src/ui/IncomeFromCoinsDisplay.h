#pragma once

#include "engine/Component.h"
#include "engine/SingleInstance.h"

#include <string>

namespace vellomir {

/// The counter near the runner that sums the gold of recent kills: it pops up with every kill, keeps
/// growing while kills follow one another and fades a while after the last.
class IncomeFromCoinsDisplay : public Component, public SingleInstance<IncomeFromCoinsDisplay> {
public:
    /// At start it holds its format (with "{0}"), which becomes `displayTextBase`.
    std::string displayText;
    std::string displayTextBase;
    /// Seconds the counter stays after the last kill (scene data).
    float displayTimer = 1.5f;
    float displayTimerRemaining = 0;
    /// Seconds the fade-out takes (as long as the window's); once it has run the counter is cleared.
    float fadeSeconds = 0.3f;
    float fadeRemaining = 0;
    double incomeTotal = 0;
    bool displayIncomeRunning = false;
    /// Times the pop (a kill) and the fade animations were started.
    int popAnimations = 0;
    int fadeAnimations = 0;

    /// The gold of one paid kill.
    void NewIncome(double income);
    /// Clears the text and the sum, unless the counter is showing (the fade's end calls it).
    void ResetValues();

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
};

} // namespace vellomir
