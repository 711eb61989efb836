/*
 * Picks the sprite to show from the time a clip has been playing. Play makes a clip current and
 * rewinds it, Update turns the accumulated time into a frame number, and ShowFrame hands that
 * frame's sprite to the renderer. The current clip is remembered by name and looked up each time,
 * so adding or replacing clips leaves no stale pointer. Bound triggers go straight to Play; the
 * other parameters are only stored for game code to read.
 */
#include "engine/Animator.h"

#include "engine/ErrorLog.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {

// A parameter that was never set reads as the fallback, and reading does not create an entry.
template <class Map, class Value> Value Lookup(const Map& map, std::string_view name, Value fallback) {
    const auto found = map.find(name);
    return found != map.end() ? found->second : fallback;
}

// Lives as long as the program, so currentSprite can return a reference even without a frame.
const std::string kNoSprite;

} // namespace

void Animator::AddClip(AnimationClip clip) {
    // Noted before the push, because afterwards the list is never empty.
    const bool first = clips_.empty();
    clips_.push_back(std::move(clip));
    if (first) {
        Play(clips_.front().name);
    }
}

void Animator::OverrideClips(const std::vector<AnimationClip>& clips) {
    for (const AnimationClip& replacement : clips) {
        const auto found = std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& clip) {
            return clip.name == replacement.name;
        });
        if (found != clips_.end()) {
            *found = replacement;
        }
    }
    if (const AnimationClip* clip = CurrentClip(); clip != nullptr && !clip->frames.empty()) {
        // The new clip may be shorter: at frame 7, a replacement of 5 frames continues at frame 4.
        // The clip time is kept, so playback does not restart.
        frame_ = std::min(frame_, static_cast<int>(clip->frames.size()) - 1);
        ShowFrame();
    }
}

void Animator::Play(std::string_view clipName) {
    const auto found = std::find_if(clips_.begin(), clips_.end(),
                                    [&](const AnimationClip& clip) { return clip.name == clipName; });
    if (found == clips_.end()) {
        ErrorLog::Write("Animator has no clip \"" + std::string(clipName) + "\"");
        return;
    }
    // Playing the clip that is already current also rewinds it.
    current_ = found->name;
    frame_ = 0;
    clipTime_ = 0;
    finished_ = false;
    ShowFrame();
}

void Animator::BindTrigger(std::string trigger, std::string clipName) {
    triggerClips_[std::move(trigger)] = std::move(clipName);
}

void Animator::SetTrigger(std::string_view name) {
    const auto bound = triggerClips_.find(name);
    // A bound trigger is never stored, so IsTriggerSet and ConsumeTrigger do not see it.
    if (bound != triggerClips_.end()) {
        Play(bound->second);
        return;
    }
    triggers_[std::string(name)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto found = triggers_.find(name); found != triggers_.end()) {
        found->second = false;
    }
}

bool Animator::ConsumeTrigger(std::string_view name) {
    // Read before the reset, or the result would always be false.
    const bool set = IsTriggerSet(name);
    ResetTrigger(name);
    return set;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return Lookup(triggers_, name, false);
}

void Animator::SetBool(std::string_view name, bool value) {
    bools_[std::string(name)] = value;
}
bool Animator::GetBool(std::string_view name) const {
    return Lookup(bools_, name, false);
}
void Animator::SetInteger(std::string_view name, int value) {
    integers_[std::string(name)] = value;
}
int Animator::GetInteger(std::string_view name) const {
    return Lookup(integers_, name, 0);
}
void Animator::SetFloat(std::string_view name, float value) {
    floats_[std::string(name)] = value;
}
float Animator::GetFloat(std::string_view name) const {
    return Lookup(floats_, name, 0.0f);
}

const AnimationClip* Animator::CurrentClip() const {
    const auto found = std::find_if(clips_.begin(), clips_.end(),
                                    [&](const AnimationClip& clip) { return clip.name == current_; });
    return found != clips_.end() ? &*found : nullptr;
}

const std::string& Animator::currentSprite() const {
    const AnimationClip* clip = CurrentClip();
    if (clip == nullptr || clip->frames.empty()) {
        return kNoSprite;
    }
    return clip->frames[static_cast<std::size_t>(frame_)];
}

void Animator::Update() {
    const AnimationClip* clip = CurrentClip();
    if (clip == nullptr || clip->frames.empty() || finished_ || clip->framesPerSecond <= 0) {
        return;
    }
    // A negative speed counts as zero: the clip pauses instead of running backwards.
    clipTime_ += Time::state().deltaTime * std::max(speed, 0.0f);
    const auto frameCount = static_cast<int>(clip->frames.size());
    // The frame follows from total time, not from counting updates, so a slow update skips frames:
    // 0.3 seconds at 12 frames per second gives frame 3.
    const int elapsedFrames = static_cast<int>(std::floor(clipTime_ * clip->framesPerSecond));
    if (clip->loop) {
        // Wraps round: 7 elapsed frames of a 5-frame clip show frame 2.
        frame_ = elapsedFrames % frameCount;
        // Keep the clock within one cycle, so a clip looping for hours keeps its float precision.
        clipTime_ = std::fmod(clipTime_, static_cast<float>(frameCount) / clip->framesPerSecond);
    } else if (elapsedFrames < frameCount) {
        frame_ = elapsedFrames;
    } else if (!clip->next.empty()) {
        // Play resets the clock and shows the first frame itself, so time past the end of the old
        // clip is not carried over.
        Play(clip->next);
        return;
    } else {
        // Holds the last frame; the finished flag stops further updates until Play clears it.
        frame_ = frameCount - 1;
        finished_ = true;
    }
    ShowFrame();
}

void Animator::ShowFrame() {
    if (!isAttached()) {
        return; // clips added before the component joined its object show from the first Update
    }
    if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) {
        renderer->sprite = currentSprite();
    }
}

} // namespace vellomir
