/*
 * Turns stage.json into ground sections, zones, a challenge zone and two weather overlays.
 * Sections are read first, because zones refer to them by name and keep pointers into the finished
 * list. Each nested object has its own reader, and its problems are passed up by hand to the entry
 * it belongs to. A bad section or zone is left out and a bad weather becomes an empty one, while
 * the good entries are kept. `Parse` returns a catalogue even after failures, so its zone list can
 * be empty.
 */
#include "runner/StageCatalogue.h"

#include "core/CatalogueFile.h"
#include "core/CatalogueShapes.h"
#include "engine/ErrorLog.h"

#include <optional>

namespace vellomir {

namespace {

using json = CatalogueEntryReader::json;
constexpr std::string_view kKind = "stage catalogue";

// The result points into `sections` itself and is null for an unknown name. It stays valid only
// while the vector neither reallocates nor goes away.
const StageSectionTemplate* FindSection(const std::vector<StageSectionTemplate>& sections,
                                        std::string_view name) {
    for (const StageSectionTemplate& section : sections) {
        if (section.name == name) {
            return &section;
        }
    }
    return nullptr;
}

// A layer may be absent: it is looked up with `Find`, `used` becomes false and no problem is
// raised. A layer that is present but bad still sets `used`, and is reported to `layers` instead.
ParallaxLayerTemplate ReadLayer(CatalogueEntryReader& layers, std::string_view key, bool& used) {
    ParallaxLayerTemplate layer;
    const json* found = layers.Find(key);
    used = found != nullptr;
    if (!used) {
        return layer;
    }
    CatalogueEntryReader reader(*found, "zone", layers.where() + ", " + std::string(key));
    reader.OnlyKeys({"sprite", "parallax", "y", "scale", "textureSize"});
    layer.sprite = reader.RequiredString("sprite");
    layer.parallax = static_cast<float>(reader.Number("parallax", 0.0, 0.0));
    // The key 'y' is read as a point, not a single number, and fills `height`.
    layer.height = ReadPoint(reader, "y", layer.height, true);
    layer.scale = ReadPoint(reader, "scale", layer.scale, false);
    layer.textureSize = ReadPoint(reader, "textureSize", layer.textureSize, true);
    // The size is checked only if everything before was good, so a layer already reported does not
    // get a second message.
    if (reader.Ok() && (layer.textureSize.x <= 0 || layer.textureSize.y <= 0)) {
        reader.Problem("'textureSize' must be above 0");
    }
    if (!reader.Ok()) {
        // This starts a chain: the problem marks `layers`, `ReadZone` passes it on to the zone's
        // reader, and the whole zone is dropped.
        layers.Problem("has a bad layer '" + std::string(key) + "'");
    }
    return layer;
}

// `sections` must be complete and stay in place, because the zone stores pointers to its elements.
// The result is empty as soon as anything in the zone is bad.
std::optional<ZoneTemplate> ReadZone(const json& object, const std::string& where,
                                     const std::vector<StageSectionTemplate>& sections) {
    CatalogueEntryReader reader(object, "zone", where);
    reader.OnlyKeys({"name", "title", "music", "sections", "layers"});
    ZoneTemplate zone;
    zone.name = reader.RequiredString("name");
    zone.title = reader.String("title");
    zone.music = reader.RequiredString("music");
    const json* names = reader.Require("sections");
    // An empty list is rejected too, since a zone needs its start section. A missing list skips
    // both branches and is left to `Require`.
    if (names != nullptr && (!names->is_array() || names->empty())) {
        reader.Problem("'sections' must list at least one ground section, the start section first");
    } else if (names != nullptr) {
        for (const json& name : *names) {
            const StageSectionTemplate* section =
                name.is_string() ? FindSection(sections, name.get<std::string>()) : nullptr;
            if (section == nullptr) {
                // The loop goes on after a bad name, so one load reports all of them, although a
                // single one is enough to drop the zone.
                reader.Problem("'sections' names no ground section: " + name.dump());
            } else {
                zone.sections.push_back(section);
            }
        }
    }
    if (const json* layers = reader.Require("layers")) {
        CatalogueEntryReader layerReader(*layers, "zone", where + ", layers");
        layerReader.OnlyKeys({"close", "mid", "far", "static"});
        // The index `i` ties together the layer's name, its data and its `used` flag, so the order
        // of `layerNames` decides which slot a key fills.
        for (std::size_t i = 0; i < zone.layers.size(); ++i) {
            bool used = false;
            zone.layers[i] = ReadLayer(layerReader, ZoneTemplate::layerNames[i], used);
            zone.used[i] = used;
        }
        if (!layerReader.Ok()) {
            reader.Problem("has bad 'layers'");
        }
    }
    return reader.Ok() ? std::optional(std::move(zone)) : std::nullopt;
}

// Problems stay within this weather: they are not passed up to `weathers`, so a bad snowStorm does
// not affect cherryBlossom.
WeatherTemplate ReadWeather(CatalogueEntryReader& weathers, std::string_view key) {
    WeatherTemplate weather;
    const json* found = weathers.Require(key);
    if (found == nullptr) {
        return weather;
    }
    CatalogueEntryReader reader(*found, "weather", weathers.where() + ", " + std::string(key));
    reader.OnlyKeys({"particles", "atmosphere", "drift"});
    weather.atmosphere = reader.RequiredString("atmosphere");
    weather.drift = ReadPoint(reader, "drift", weather.drift, false);
    const json* particles = reader.Require("particles");
    // Two or three entries are accepted; 1 or 4 is a problem and leaves the list unread.
    if (particles != nullptr && (!particles->is_array() || particles->size() < 2 || particles->size() > 3)) {
        reader.Problem("'particles' must list the layers A, B and optionally C");
    } else if (particles != nullptr) {
        for (std::size_t i = 0; i < particles->size(); ++i) {
            CatalogueEntryReader layer((*particles)[i], "weather",
                                       reader.where() + ", layer " + std::to_string(i));
            layer.OnlyKeys({"sprite", "parallax", "textureSize"});
            WeatherLayerTemplate particle;
            particle.sprite = layer.RequiredString("sprite");
            particle.parallax = ReadPoint(layer, "parallax", particle.parallax, true);
            particle.textureSize = ReadPoint(layer, "textureSize", particle.textureSize, true);
            if (!layer.Ok()) {
                reader.Problem("has a bad particle layer");
            }
            // A bad layer is added as well, but its problem has marked `reader`, so the reset
            // below throws away the whole weather with it.
            weather.particles.push_back(particle);
        }
    }
    if (!reader.Ok()) {
        // Without a usable overlay the holidays simply show no weather.
        weather = WeatherTemplate{};
    }
    return weather;
}

} // namespace

// The order matters: zones and the challenge look up their sections in `catalogue.sections`, so
// that list must be finished before either is read.
StageCatalogue StageCatalogue::Parse(std::string_view text, std::string_view fileName) {
    StageCatalogue catalogue;
    const std::optional<json> document = ParseCatalogueText(text, kKind, fileName);
    if (!document) {
        return catalogue;
    }
    const std::string file(fileName);
    CatalogueEntryReader top(*document, std::string(kKind), file);
    top.OnlyKeys({"comment", "sections", "zones", "challenge", "weather"});
    const json* sections = top.Require("sections");
    if (sections != nullptr && sections->is_array()) {
        catalogue.sections.reserve(sections->size());
        for (std::size_t i = 0; i < sections->size(); ++i) {
            // The number in messages is the position in the file, which differs from the position
            // in the catalogue once an earlier section has been dropped.
            CatalogueEntryReader reader((*sections)[i], "ground section",
                                        file + ", section " + std::to_string(i));
            reader.OnlyKeys({"name", "end", "sprite"});
            StageSectionTemplate section;
            section.name = reader.RequiredString("name");
            // `NumberAbove` is given a fallback value, so this separate call is what demands that
            // 'end' be present; its result is not needed.
            reader.Require("end");
            section.end = static_cast<float>(reader.NumberAbove("end", section.end, 0.0));
            section.sprite = reader.RequiredString("sprite");
            // Of two sections with the same name the first one stays. The name is compared with
            // accepted sections only, so a rejected section does not reserve its name.
            if (reader.Ok() && FindSection(catalogue.sections, section.name) != nullptr) {
                reader.Problem("the name '" + section.name + "' is already taken");
            }
            if (reader.Ok()) {
                // After this loop the list must not grow or be reordered, because the zones read
                // next point into it.
                catalogue.sections.push_back(std::move(section));
            }
        }
    } else if (sections != nullptr) {
        top.Problem("'sections' must be a list");
    }
    const json* zones = top.Require("zones");
    if (zones != nullptr && zones->is_array()) {
        for (std::size_t i = 0; i < zones->size(); ++i) {
            // A bad zone is skipped and the later ones move up, so a zone's index in the catalogue
            // can be lower than the number in its message.
            if (auto zone = ReadZone((*zones)[i], file + ", zone " + std::to_string(i), catalogue.sections)) {
                catalogue.zones.push_back(std::move(*zone));
            }
        }
    }
    // This also covers a 'zones' value that is not a list, which skips the loop above. The
    // catalogue is still returned, with its sections and whatever follows.
    if (catalogue.zones.empty()) {
        ErrorLog::Write("Bad stage catalogue (" + file + "): no usable zone");
    }
    if (const json* challenge = top.Require("challenge")) {
        // The challenge has the same shape as a zone and uses the same sections. If it is bad,
        // `catalogue.challenge` keeps its default value.
        if (auto zone = ReadZone(*challenge, file + ", challenge", catalogue.sections)) {
            catalogue.challenge = std::move(*zone);
        }
    }
    if (const json* weather = top.Require("weather")) {
        CatalogueEntryReader reader(*weather, std::string(kKind), file + ", weather");
        reader.OnlyKeys({"snowStorm", "cherryBlossom"});
        catalogue.snowStorm = ReadWeather(reader, "snowStorm");
        catalogue.cherryBlossom = ReadWeather(reader, "cherryBlossom");
    }
    // The zones point into this catalogue's section list. Moving the vector keeps its elements
    // where they are, but a member-wise copy would leave the copied zones pointing at the sections
    // of the source.
    return catalogue;
}

// If no text could be read, the result is an empty catalogue, and the message about no usable zone
// is not written here because `Parse` does not run.
StageCatalogue StageCatalogue::Load(const std::string& path) {
    const std::optional<std::string> text = ReadCatalogueFile(path, kKind);
    return text ? Parse(*text, path) : StageCatalogue{};
}

std::string StageCatalogue::DefaultPath() {
    return DefaultCataloguePath("stage.json");
}

} // namespace vellomir
