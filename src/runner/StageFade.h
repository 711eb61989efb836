#pragma once

namespace vellomir {

/// The nine-second cross-fade of a zone's backgrounds or a weather overlay, and the safety net
/// that fades out an instance the stage generator stopped refreshing (it was replaced).
struct StageFade {
    static constexpr float fadeTime = 9.0f;
    /// Seconds without a refresh after which the instance fades out on its own.
    static constexpr float safetyTime = 5.0f;

    float safetyTimer = safetyTime;
    float timerNow = 0;
    bool fadeIn = false;
    bool fadeOut = false;
    /// The opacity the layers are drawn with; their colours stay as authored.
    float alpha = 1;

    /// From invisible to fully shown over nine seconds.
    void StartFadeIn();
    /// Fully shown at once (a weather spell resumed at start-up).
    void ShowAtOnce();
    /// Begins fading out (once: asking again keeps the running fade).
    void StartFadeOut();
    /// Called every late frame by the generator while the instance is the live one.
    void Refresh() { safetyTimer = safetyTime; }

    /// One frame. True once faded out completely: the instance is to be destroyed.
    bool Advance(float deltaTime);
};

} // namespace vellomir
