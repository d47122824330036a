/*
 * Walks the folders once, in the constructor, and from then on answers from a sorted map whose
 * keys are lower-case relative paths. A lookup does not touch the disk, so a path can only reach a
 * file that the walk found; the contents are read afresh by each read(). The map does not change
 * after construction, so the pointers and references handed out last as long as the Resources.
 */
#include "platform/resources/resources.h"

#include <fstream>

#include "platform/failure.h"

namespace platform {

namespace fs = std::filesystem;

std::string lower_case(std::string_view text) {
    std::string lowered{text};
    for (char& letter : lowered) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lowered;
}

std::string ResourceFile::read() const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // On an error the size is a huge number, so it must not reach the allocation.
    std::string content(error ? 0 : size, '\0');
    if (error || !std::ifstream{path, std::ios::binary}.read(content.data(), std::ssize(content))) {
        fail("{}: cannot be read", address);
    }
    return content;
}

Resources::Resources(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        // With the folder "data" the prefix is 5, the slash included, and data/tables/Map.csv
        // becomes tables/Map.csv.
        const std::size_t prefix = (folder / "").native().size();
        const std::string label = folder.filename().native() + "/";
        std::error_code missing;
        for (const auto& found : fs::recursive_directory_iterator(folder, missing)) {
            if (!found.is_symlink() && found.is_regular_file()) {
                const std::string relative = found.path().native().substr(prefix);
                // An entry already there is kept, which is how an earlier folder wins.
                entries_.emplace(lower_case(relative),
                                 Entry{relative, {found.path(), label + relative}});
            }
        }
    }
}

const ResourceFile* Resources::find(std::string_view path) const {
    const auto entry = entries_.find(lower_case(path));
    return entry == entries_.end() ? nullptr : &entry->second.file;
}

const ResourceFile& Resources::require(std::string_view path) const {
    if (const ResourceFile* file = find(path)) {
        return *file;
    }
    if (path.starts_with('/') || path.find("../") != std::string_view::npos) {
        fail("resource path \"{}\" may not leave the data folders", path);
    }
    fail("missing resource \"{}\"", path);
}

std::vector<std::string> Resources::list(std::string_view folder,
                                         std::string_view extension) const {
    const std::string prefix = lower_case(folder) + "/";
    std::vector<std::string> names;
    for (auto entry = entries_.lower_bound(prefix);
         entry != entries_.end() && entry->first.starts_with(prefix); ++entry) {
        const std::string& path = entry->second.relative_path;
        if (path.ends_with(extension)) {
            // For "tables" and ".csv", tables/Map.csv gives 14 - 7 - 4 = 3 letters: Map.
            names.push_back(
                path.substr(prefix.size(), path.size() - prefix.size() - extension.size()));
        }
    }
    return names;
}

}  // namespace platform
