#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/cast/outline.h"
#include "bake/cast/recipe.h"

namespace bake {

/// The colour of every outline.
inline constexpr Colour ink{0x22 / 255.0, 0x1a / 255.0, 0x33 / 255.0};

enum class Brush {
    Form,   ///< Filled, outlined, shaded and highlighted.
    Lined,  ///< Filled and outlined.
    Flat,   ///< Filled only.
    Limb,   ///< A thick stroke, outlined and shaded.
    Line,   ///< A plain stroke.
};

/// One painted shape, in the figure's space: the feet stand on the origin and y runs down.
struct Shape {
    Outline outline;
    Brush brush = Brush::Form;
    Colour colour{};
    double opacity = 1;
    double width = 0;          ///< Of a limb or a line.
    bool in_portrait = true;   ///< What is carried, or worn on the back, would only clutter a face.
    std::vector<Shape> inlay;  ///< Clipped to this shape and painted under its shade.
};

/// A character assembled from its parts, back to front.
struct Figure {
    std::vector<Shape> shapes;
    std::vector<Shape> aura;  ///< In the body picture's pixels, from the middle of the ground.
    Bounds face;
    double size = 1;
};

/// The drawn parts: each SVG of the folder holds one kind, as groups with identifiers.
class PartLibrary {
public:
    explicit PartLibrary(const std::filesystem::path& folder);

    pugi::xml_node find(const std::string& kind, const std::string& name) const;

private:
    std::vector<pugi::xml_document> files_;
    std::map<std::pair<std::string, std::string>, pugi::xml_node> parts_;
};

/// Starts from the recipe's body and fills each socket with the recipe's parts of that kind.
Figure assemble(const FigureRecipe& recipe, const PartLibrary& library);

}  // namespace bake
