#pragma once

#include <filesystem>

#include "bake/runner.h"

namespace bake {

/// Writes labelled pages of the baked cast, weapons, pets and backdrops into `destination`.
void write_contact_sheets(const Folders& folders, const std::filesystem::path& destination);

}  // namespace bake
