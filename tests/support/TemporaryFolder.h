/*
 * Gives file tests a scratch folder of their own, with small helpers to list, read and write what
 * lands in it. The folder lives as long as its TemporaryFolder object, so paths taken from it go
 * stale once that object is destroyed. The helpers are free functions that work on whatever path
 * they are given.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vellomir::testing {

/// A fresh folder for one test, removed with everything in it afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the six X in place, so it needs this writable string; path_ then takes
        // the name it produced.
        std::string pattern = (std::filesystem::temp_directory_path() / "vellomir-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder while the other object still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// The names in the folder that end with `ending` (".tmp": writes left unfinished).
inline std::vector<std::string> NamesEndingWith(const std::filesystem::path& folder,
                                                const std::string& ending) {
    std::vector<std::string> names;
    std::error_code code;
    // A folder that cannot be opened sets code, which ends the loop at once and gives an empty
    // list instead of an exception.
    for (std::filesystem::directory_iterator entry(folder, code), end; !code && entry != end;
         entry.increment(code)) {
        const std::string name = entry->path().filename().string();
        if (name.ends_with(ending)) {
            names.push_back(name);
        }
    }
    return names;
}

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace vellomir::testing
