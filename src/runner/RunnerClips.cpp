/*
 * Builds the runner's leg and body clips for one skin by composing the path of each frame picture;
 * no picture is opened here.
 */
#include "runner/RunnerClips.h"

#include <string>

namespace vellomir {

namespace {
AnimationClip Clip(std::string_view folder, const char* part, const char* name, int frames,
                   float framesPerSecond, bool loop) {
    // A looping clip leaves the last field empty, while one that plays once names "run" there.
    AnimationClip clip{name, {}, framesPerSecond, loop, loop ? "" : "run"};
    for (int i = 0; i < frames; ++i) {
        // No separator is added after `folder`, so it must end in a slash: "ninja/kage/" with
        // body, slash and 4 frames gives "ninja/kage/body/slash/0" to "ninja/kage/body/slash/3".
        clip.frames.push_back(std::string(folder) + part + "/" + name + "/" + std::to_string(i));
    }
    return clip;
}
} // namespace

RunnerClips RunnerClips::Of(std::string_view framesFolder) {
    RunnerClips clips;
    clips.legs = {Clip(framesFolder, "legs", "run", 8, 14, true)};
    // The numbers are frame count and frames per second, so the slash lasts 4 / 20 = 0.2 seconds
    // and the hit 2 / 8 = 0.25.
    clips.body = {
        Clip(framesFolder, "body", "run", 8, 14, true),     Clip(framesFolder, "body", "slash", 4, 20, false),
        Clip(framesFolder, "body", "hit", 2, 8, false),     Clip(framesFolder, "body", "throw", 3, 16, false),
        Clip(framesFolder, "body", "ropehook", 1, 1, true),
    };
    return clips;
}

} // namespace vellomir
