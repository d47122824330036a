#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Stands for everything an output is made from: when it changes, the output is made again.
class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes);
    Fingerprint& add_file(const std::filesystem::path& file);
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0;
};

/// A picture's line in pictures.csv, in canvas pixels.
struct PictureSize {
    float width = 0;
    float height = 0;
    std::array<float, 4> slice{};  ///< Nine-slice borders: left, top, right, bottom.
};

/// How to make one file of the assets folder.
struct Job {
    std::filesystem::path source;  ///< Named in errors.
    std::string output;            ///< Below the assets folder: "Icon/Gold.png".
    Fingerprint inputs;
    std::optional<PictureSize> picture;  ///< Set for a PNG that the game draws.

    /// Writes the given file, whose folder exists. Runs on any thread, and throws to fail.
    std::function<void(const std::filesystem::path& file)> make;
};

/// One kind of asset. Listing its jobs happens on every build, so it must be quick.
struct Step {
    /// The folder of tools/bake/ that holds the step's code. Editing a file there redoes the step.
    std::string name;
    std::function<std::vector<Job>(const std::filesystem::path& data_folder)> list_jobs;
};

/// Every step of the bake.
std::vector<Step> all_steps();

}  // namespace bake
