/*
 * Records sound requests as counters, current state and capped logs, so a caller can read back
 * what would have played.
 */
#include "platform/CountingAudioOutput.h"

namespace vellomir {

namespace {

// Music starts are rare (zone changes, mode switches); this keeps a days-long headless run bounded.
constexpr std::size_t musicStartsKept = 256;

} // namespace

void CountingAudioOutput::PlayEffect(const std::string& clip, float loudness) {
    ++effectsStarted;
    ++effectsByClip[clip];
    // The channel volume is copied here, so a later volume change leaves this record as it was.
    recentEffects.push_back(Effect{clip, loudness, effectsVolume});
    if (recentEffects.size() > kRecentEffectsKept) {
        recentEffects.pop_front();
    }
}

void CountingAudioOutput::PlayMusic(const std::string& clip) {
    musicClip = clip;
    // A new clip starts unpaused, even when the one before it was held.
    musicPaused = false;
    musicStarts.push_back(clip);
    if (musicStarts.size() > musicStartsKept) {
        musicStarts.pop_front();
    }
}

void CountingAudioOutput::StopMusic() {
    ++musicStops;
    musicClip.clear();
    musicPaused = false;
}

int CountingAudioOutput::EffectsOf(const std::string& clip) const {
    // Looking up with find adds no entry for a clip that was not played.
    const auto found = effectsByClip.find(clip);
    return found == effectsByClip.end() ? 0 : found->second;
}

} // namespace vellomir
