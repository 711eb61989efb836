/*
 * Turns keyed values into the text of a save file and back, with a CRC-32 for each entry. Writing
 * goes from Serialize to WriteFileDurably; reading goes from the file's bytes through Parse to
 * ParseChecked, which tests nesting, syntax, repeated keys, the header and then the entries. Both
 * directions take a value's text from ValueText, so the checksums hold as long as a parsed value
 * dumps to the bytes that were written. Standard exceptions are caught in Parse and Write and come
 * back as damaged content or an error text.
 */
#include "persistence/KeyedStore.h"

#include "persistence/Crc32.h"
#include "persistence/DurableWrite.h"

#include <cstdio>
#include <exception>
#include <set>
#include <vector>

namespace vellomir {

namespace {

using json = nlohmann::ordered_json;

// Compact text, without indentation or line breaks. Other dump settings would change the text
// under the checksum, and files already written would then fail their check.
std::string ValueText(const json& value) {
    // Text that is not valid UTF-8 (a name typed on an odd keyboard) is stored replaced, not refused.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Covers the key as well: a changed key must not read as a save without the game's key.
std::string ChecksumText(const std::string& key, std::string_view valueText) {
    std::string covered = key;
    // The zero byte marks where the key ends. Without it, key "a" with value 12 and key "a1" with
    // value 2 would both cover "a12".
    covered += '\0';
    covered += valueText;
    // Eight hex digits and the closing zero: a checksum of 0x1f becomes "0000001f".
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(Crc32(covered)));
    return buffer;
}

// The deepest nesting of arrays and objects, counted outside strings. Stops counting past the limit.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        // Brackets inside a string are plain text and add no depth. The escape flag keeps \" from
        // ending the string early.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // With a limit of 64, the 65th bracket open at once returns 65, which the caller sees
            // as over the limit.
            if (deepest > limit) {
                return deepest;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

StoreContent Damaged(std::string problem) {
    StoreContent content;
    content.status = StoreContent::Status::damaged;
    content.problem = std::move(problem);
    return content;
}

StoreContent ParseChecked(std::string_view text) {
    if (text.empty()) {
        return Damaged("empty file");
    }
    // Comes before the parse because later work on the parsed tree, such as dump, recurses once
    // per level and deep text could use up the stack.
    if (NestingDepth(text, KeyedStore::kMaxNesting) > KeyedStore::kMaxNesting) {
        return Damaged("nested too deeply");
    }
    // A key written twice would let the reader take either value: a file of ours never holds one.
    std::vector<std::set<std::string>> keysPerObject;
    bool keyTwice = false;
    const json::parser_callback_t noteKeys = [&](int /*depth*/, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) {
            // One set of keys per object still open, the innermost last. So
            // {"a":{"x":1},"b":{"x":2}} passes, while {"x":1,"x":2} sets keyTwice.
            keysPerObject.emplace_back();
        } else if (event == json::parse_event_t::object_end && !keysPerObject.empty()) {
            keysPerObject.pop_back();
        } else if (event == json::parse_event_t::key && !keysPerObject.empty() &&
                   !keysPerObject.back().insert(parsed.get<std::string>()).second) {
            keyTwice = true;
        }
        // True keeps what was just parsed; false would drop it from the document.
        return true;
    };
    // The last argument turns parse exceptions off: a syntax error gives a discarded document
    // instead.
    const json document = json::parse(text, noteKeys, false);
    if (document.is_discarded()) {
        return Damaged("not valid JSON");
    }
    if (keyTwice) {
        return Damaged("a key is written twice");
    }
    if (!document.is_object()) {
        return Damaged("not a keyed store");
    }
    const auto format = document.find("format");
    if (format == document.end() || !format->is_string() ||
        format->get_ref<const std::string&>() != KeyedStore::kFormatName) {
        return Damaged("not a keyed store");
    }
    const auto version = document.find("formatVersion");
    if (version == document.end() || !version->is_number_integer()) {
        return Damaged("no format version");
    }
    if (version->get<std::int64_t>() != KeyedStore::kFormatVersion) {
        return Damaged("format version " + version->dump() + " is not " +
                       std::to_string(KeyedStore::kFormatVersion));
    }
    const auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_object()) {
        return Damaged("no entries");
    }
    StoreContent content;
    content.status = StoreContent::Status::read;
    for (const auto& [key, entry] : entries->items()) {
        // One bad entry condemns the whole file: the entries gathered so far go away with the
        // local `content`.
        if (!entry.is_object()) {
            return Damaged("entry " + key + " is not an object");
        }
        const auto checksum = entry.find("crc32");
        const auto value = entry.find("value");
        if (checksum == entry.end() || !checksum->is_string() || value == entry.end()) {
            return Damaged("entry " + key + " is incomplete");
        }
        // The parsed value is dumped again and its checksum compared. This relies on ordered_json
        // keeping the order of members; sorted members could give another text for the same value.
        if (checksum->get_ref<const std::string&>() != ChecksumText(key, ValueText(*value))) {
            return Damaged("entry " + key + " fails its checksum");
        }
        content.entries.emplace(key, *value);
    }
    return content;
}

} // namespace

std::string KeyedStore::Serialize(const KeyedEntries& entries) {
    // Built by hand around each value's text so that the checksum covers exactly the bytes written.
    std::string text = "{\"format\":" + json(kFormatName).dump() +
                       ",\"formatVersion\":" + std::to_string(kFormatVersion) + ",\"entries\":{";
    bool first = true;
    // The map hands out its keys in sorted order, so equal entries give equal bytes.
    for (const auto& [key, value] : entries) {
        const std::string valueText = ValueText(value);
        if (!first) {
            text += ',';
        }
        first = false;
        text += ValueText(json(key));
        text += ":{\"crc32\":\"" + ChecksumText(key, valueText) + "\",\"value\":";
        text += valueText;
        text += '}';
    }
    text += "}}\n";
    return text;
}

StoreContent KeyedStore::Parse(std::string_view text) {
    try {
        return ParseChecked(text);
    } catch (const std::exception& error) {
        return Damaged(std::string("unreadable: ") + error.what());
    }
}

StoreContent KeyedStore::Read(FileSystem& fileSystem, const std::filesystem::path& path) {
    FileContent file = fileSystem.Read(path, kMaxFileBytes);
    switch (file.status) {
    case FileContent::Status::read: {
        StoreContent content = Parse(file.bytes);
        // Set whether or not the bytes parsed, so a damaged file also reports its size.
        content.fileBytes = file.bytes.size();
        return content;
    }
    // Kept apart from damaged, so that a first start without a file has nothing to log or set
    // aside.
    case FileContent::Status::missing:
        return StoreContent{};
    case FileContent::Status::tooLarge:
        return Damaged("too large: " + file.error);
    case FileContent::Status::failed:
        break;
    }
    return Damaged(file.error);
}

FileError KeyedStore::Write(FileSystem& fileSystem, const std::filesystem::path& path,
                            const KeyedEntries& entries) {
    try {
        return WriteFileDurably(fileSystem, path, Serialize(entries));
    } catch (const std::exception& error) {
        return std::string("write ") + path.string() + ": " + error.what();
    }
}

} // namespace vellomir
