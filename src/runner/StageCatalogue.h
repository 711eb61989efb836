#pragma once

#include "engine/Vector2.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// A ground section (`SectionStage`): a stretch of ground and where it ends.
struct StageSectionTemplate {
    std::string name;
    /// `sectionEnd`: where the next section starts, units from this one's start.
    float end = 1;
    std::string sprite;
};

/// One background layer of a zone. Vectors hold the landscape value in x and the portrait one in y.
struct ParallaxLayerTemplate {
    std::string sprite;
    /// 1 keeps the layer fixed to the runner (the sky), 0 fixed to the ground.
    float parallax = 0;
    Vector2 height;
    Vector2 scale{1, 1};
    /// The picture's size in world units at scale 1.
    Vector2 textureSize{20, 10};
};

/// A zone (`StageConfigurationTileset`): its ground sections (entry 0 is the start section), its four
/// background layers and its music.
struct ZoneTemplate {
    enum Layer { close = 0, mid = 1, far = 2, still = 3 };
    static constexpr std::array<std::string_view, 4> layerNames{"close", "mid", "far", "static"};

    std::string name;
    std::string title;
    std::string music;
    std::vector<const StageSectionTemplate*> sections;
    std::array<ParallaxLayerTemplate, 4> layers;
    /// A layer without a sprite is not drawn and not moved.
    std::array<bool, 4> used{};
};

/// One particle layer of a weather overlay; its parallax factors follow the camera on both axes.
struct WeatherLayerTemplate {
    std::string sprite;
    Vector2 parallax;
    Vector2 textureSize{20, 12};
};

/// A holiday weather overlay (`StageWeather`): layers A, B and optionally C, and an atmosphere
/// fixed to the camera.
struct WeatherTemplate {
    std::vector<WeatherLayerTemplate> particles;
    std::string atmosphere;
    /// `particleMovementSpeedX`, `particleMovementSpeedY`: drift added every frame, units.
    Vector2 drift;
};

/// The ground sections, the zones in visiting order, the challenge stage and the two weathers.
struct StageCatalogue {
    /// Sections are kept in a list that never moves once read, so zones can point into it.
    std::vector<StageSectionTemplate> sections;
    std::vector<ZoneTemplate> zones;
    ZoneTemplate challenge;
    WeatherTemplate snowStorm;
    WeatherTemplate cherryBlossom;

    /// Reads and validates the catalogue; problems are logged with file and entry, a bad zone is
    /// left out. At least one zone and the challenge stage, each with a section, are needed.
    static StageCatalogue Parse(std::string_view text, std::string_view fileName);
    static StageCatalogue Load(const std::string& path);
    static std::string DefaultPath();

    StageCatalogue() = default;
    StageCatalogue(StageCatalogue&&) = default;
    StageCatalogue& operator=(StageCatalogue&&) = default;
    StageCatalogue(const StageCatalogue&) = delete;
    StageCatalogue& operator=(const StageCatalogue&) = delete;
};

} // namespace vellomir
