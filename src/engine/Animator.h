#pragma once

#include "engine/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// A named run of sprite frames.
struct AnimationClip {
    std::string name;
    std::vector<std::string> frames; ///< sprite ids, in order
    float framesPerSecond = 12;
    bool loop = true;
    /// For a clip that does not loop: the clip that follows when it ends (empty: hold the last frame).
    std::string next;
};

/// Plays sprite clips on the object's `SpriteRenderer` and keeps the parameters game code addresses by
/// name: triggers ("hit", "shuriken"), booleans, integers ("currency type") and floats. A trigger bound
/// to a clip plays it at once; an unbound trigger stays set until `ResetTrigger` or `ConsumeTrigger`.
/// Advances in `Update` with scaled time times `speed` (the playback speed game code sets).
class Animator : public Component {
public:
    float speed = 1;

    void AddClip(AnimationClip clip);
    /// Puts each clip in place of the clip of the same name (a skin's frames for the same moves); the
    /// clip playing keeps its place and shows the new frame at once. Clips of other names are ignored.
    void OverrideClips(const std::vector<AnimationClip>& clips);
    /// Plays the clip from its first frame (an unknown clip is logged and ignored). The first clip added
    /// plays from the start.
    void Play(std::string_view clipName);
    /// Firing `trigger` plays `clipName`.
    void BindTrigger(std::string trigger, std::string clipName);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// True once per firing of an unbound trigger; clears it.
    bool ConsumeTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    const std::string& currentClip() const { return current_; }
    int currentFrame() const { return frame_; }
    /// The sprite id of the current frame; empty without a clip.
    const std::string& currentSprite() const;
    /// The current clip ran to its end (not looping, nothing next).
    bool isFinished() const { return finished_; }

    void Update() override;

private:
    const AnimationClip* CurrentClip() const;
    void ShowFrame();

    std::vector<AnimationClip> clips_;
    std::map<std::string, std::string, std::less<>> triggerClips_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> integers_;
    std::map<std::string, float, std::less<>> floats_;
    std::string current_;
    int frame_ = 0;
    float clipTime_ = 0;
    bool finished_ = false;
};

} // namespace vellomir
