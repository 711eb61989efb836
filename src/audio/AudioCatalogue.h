#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vellomir {

/// One clip with its own loudness (`SFXContainer`): an effect, a coin clink or a music theme.
struct SFXContainer {
    /// Path under the assets folder; empty when the catalogue names no usable file.
    std::string sound;
    /// Loudness the clip plays at, 0 to 1.
    float volume = 1;
    /// Length of the clip in seconds (the achievement jingle's dip is timed by it).
    float length = 0;

    const std::string& GetSound() const { return sound; }
    float GetVolume() const { return volume; }
};

/// The game's clips by container name ("abilityKatanaSlash", "coinDiamond", "zoneBambooGrove"),
/// read from assets/data/audio.json, which tools/audio writes together with the clips.
class AudioCatalogue {
public:
    /// The container, or nullptr when the catalogue has none of that name.
    const SFXContainer* Find(std::string_view name) const;
    std::size_t size() const { return containers_.size(); }

    /// Every problem is logged as "Bad audio entry (<file>, <entry>): <what>" and the entry left out;
    /// an entry whose file is missing keeps its name with no clip, so playing it logs the missing clip.
    static AudioCatalogue Parse(std::string_view text, std::string_view fileName);
    static AudioCatalogue Load(const std::string& path);
    static std::string DefaultPath();

private:
    std::map<std::string, SFXContainer, std::less<>> containers_;
};

} // namespace vellomir
