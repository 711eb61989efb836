#include "platform/AudioOutput.h"

#include "engine/Runtime.h"
#include "platform/CountingAudioOutput.h"

namespace vellomir {

namespace {

AudioOutput* active = nullptr;

// A machine without a sound device and the headless driver play through this silent output; a fresh game
// has played nothing.
struct SilentOutput {
    static constexpr ResetOn resetOn = ResetOn::newRuntime;
    CountingAudioOutput output;
};

} // namespace

AudioOutput& AudioOutput::Active() {
    return active != nullptr ? *active : Runtime::State<SilentOutput>().output;
}

void AudioOutput::SetActive(AudioOutput* output) {
    active = output;
}

} // namespace vellomir
