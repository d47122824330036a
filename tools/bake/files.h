#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string read_file(const std::filesystem::path& file);

/// Writes a file, making the folders on its way.
void write_file(const std::filesystem::path& file, std::string_view content);

/// The files below `folder` with that extension (".svg"; any when empty), sorted. Files and folders
/// whose names start with "_" are shared parts and are left out. A missing folder has no files.
std::vector<std::filesystem::path> find_sources(const std::filesystem::path& folder,
                                                std::string_view extension);

/// The path of `file` below `folder`, without its extension: "Icon/Gold".
std::string resource_path(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace bake
