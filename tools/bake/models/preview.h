#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// A sheet of models to look at while shaping them.
struct Preview {
    /// Resource paths: "Weapon/Weapon_4".
    std::vector<std::string> models;
    /// With a clip each model gets a row of frames; without, one picture at rest.
    std::string clip;
    std::filesystem::path file = "preview.png";
};

/// Weapons are seen in first person, as the battle shows them, and other models from the front.
void write_preview(const Preview& preview, const std::filesystem::path& data_folder);

}  // namespace bake
