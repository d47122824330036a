#pragma once

#include <filesystem>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// Red, green and blue, from 0 to 1.
using Colour = glm::dvec3;

/// What one character is assembled from: a row of recipes.csv.
struct FigureRecipe {
    std::string id;       ///< "Character_7"
    std::string address;  ///< The file and line, for errors.
    double size = 1;      ///< The share of the picture that the figure fills.

    /// The parts for each kind of socket: "Headgear" holds "antlers" and "wreath".
    std::map<std::string, std::vector<std::string>> parts;

    /// Every named colour, and the character's own "skin", "hair", "cloth", "trim" and "glow".
    std::map<std::string, Colour> colours;
};

/// Reads a recipe table, with the colours.csv beside it.
std::vector<FigureRecipe> read_recipes(const std::filesystem::path& file);

/// The words of a text, split at spaces.
std::vector<std::string> words_of(std::string_view text);

}  // namespace bake
