#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A file found by `Resources`.
struct ResourceFile {
    std::filesystem::path path;
    /// How messages name it, such as "data/tables/Map.csv".
    std::string address;

    std::string read() const;
};

/// Finds files in the data folders. Paths match without regard to case and cannot lead outside.
class Resources {
public:
    /// A file in an earlier folder hides its namesake in a later one.
    explicit Resources(const std::vector<std::filesystem::path>& folders);

    /// `path` is relative and has its extension: "tables/Map.csv", "Icon/Weapon_4.png".
    const ResourceFile* find(std::string_view path) const;

    /// As `find`, but a missing file or a path that tries to leave the folders is a failure.
    const ResourceFile& require(std::string_view path) const;

    /// The names of the files at any depth below `folder`, less the folder and the extension.
    std::vector<std::string> list(std::string_view folder, std::string_view extension) const;

private:
    struct Entry {
        std::string relative_path;
        ResourceFile file;
    };
    std::map<std::string, Entry> entries_;  // by lower-case relative path
};

/// The folders of this build: `data/` and the baked assets.
std::vector<std::filesystem::path> shipped_folders();

std::string lower_case(std::string_view text);

}  // namespace platform
