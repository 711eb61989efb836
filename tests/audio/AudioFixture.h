#pragma once

#include "audio/AudioManager.h"
#include "core/AssetFile.h"
#include "core/DataLocal.h"
#include "engine/Runtime.h"
#include "platform/CountingAudioOutput.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

namespace vellomir {

/// An `AudioManager` on its own runtime, playing into a counting output. Its catalogue holds every
/// container the game names, each with a small file of its own, except those a test leaves out.
class AudioFixture : public QuietLog {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    /// The jingle lasts 2 s: it dips the music over 0.2 s and holds it 1.6 s.
    static constexpr float kJingleLength = 2.0f;

    void SetUp() override {
        QuietLog::SetUp();
        AudioOutput::SetActive(&output);
        DataLocal::dataLocal() = PlayerDataLocal{};
        SetAssetsFolder(assets.Path().string());
        Build({});
    }
    void TearDown() override {
        AudioOutput::SetActive(nullptr);
        DataLocal::dataLocal() = PlayerDataLocal{};
        QuietLog::TearDown();
    }

    /// The catalogue without the containers named in `leftOut`.
    void Build(std::initializer_list<std::string> leftOut) {
        nlohmann::json clips = nlohmann::json::object();
        auto add = [&](const std::string& name, float length) {
            for (const std::string& out : leftOut) {
                if (out == name) {
                    return;
                }
            }
            testing::WriteWholeFile(assets / (name + ".ogg"), "clip");
            clips[name] = {{"file", name + ".ogg"}, {"volume", 0.5}, {"length", length}};
        };
        for (int sound = 0; sound < VocabularySize<Sound>(); ++sound) {
            const std::string_view clip = SoundClipName(static_cast<Sound>(sound));
            if (!clip.empty()) {
                add(std::string(clip), clip == "uiAchievementEarn" ? kJingleLength : 0.3f);
            }
        }
        for (const char* coin :
             {"coinCoinBase", "coinCoinEnd", "coinEmerald", "coinSapphire", "coinRuby", "coinDiamond"}) {
            add(coin, 0.2f);
        }
        for (const char* music : {"zoneA", "zoneB", "musicChallenge"}) {
            add(music, 40.0f);
        }
        audio.catalogue = AudioCatalogue::Parse(nlohmann::json{{"clips", clips}}.dump(), "audio.json");
    }

    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame(seconds);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    /// The music the counting output plays now, by container ("zoneA.ogg" → "zoneA").
    std::string Music() const {
        const std::string& clip = output.musicClip;
        return clip.size() > 4 ? clip.substr(0, clip.size() - 4) : clip;
    }
    /// The music channel's volume as a share of the loudest it can be.
    float MusicShare() const { return output.musicVolume / AudioManager::musicVolumeLimiter; }

    testing::TemporaryFolder assets;
    CountingAudioOutput output;
    Runtime runtime;
    GameObject& keeper = runtime.persistentScene().CreateObject("AudioManager");
    AudioManager& audio = keeper.AddComponent<AudioManager>();
};

} // namespace vellomir
