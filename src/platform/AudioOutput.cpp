#include "platform/AudioOutput.h"

#include "platform/CountingAudioOutput.h"

namespace vellomir {

namespace {

AudioOutput* active = nullptr;

} // namespace

AudioOutput& AudioOutput::Active() {
    // A machine without a sound device and the headless driver play through this silent output.
    static CountingAudioOutput silent;
    return active != nullptr ? *active : silent;
}

void AudioOutput::SetActive(AudioOutput* output) {
    active = output;
}

} // namespace vellomir
