/*
 * Reads, writes and finds files for the bake, with failures to write reported by path.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>

#include "platform/failure.h"
#include "platform/resources/resources.h"

namespace bake {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
    return platform::ResourceFile{file, file.string()}.read();
}

void write_file(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing before the check brings out errors that would otherwise surface only in the
    // destructor, where they are lost.
    if (!(stream << content << std::flush)) {
        platform::fail("{}: cannot be written", file.string());
    }
}

std::vector<fs::path> find_sources(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> sources;
    if (!fs::is_directory(folder)) {
        return sources;
    }
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        const fs::path& path = entry->path();
        // The starting folder's own name is not tested, so a folder such as "_cast" can still be
        // searched when passed directly.
        if (path.filename().string().starts_with('_')) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file() &&
                   (extension.empty() || path.extension() == extension)) {
            sources.push_back(path);
        }
    }
    // Directory iteration has no specified order; sorting gives callers the same sequence each
    // time.
    std::ranges::sort(sources);
    return sources;
}

std::string resource_path(const fs::path& file, const fs::path& folder) {
    return file.lexically_relative(folder).replace_extension().generic_string();
}

}  // namespace bake
