/*
 * Builds a figure by walking SVG parts as a tree: the body's groups open further sockets, and each
 * socket pulls in the recipe's parts of its kind from the library. A context passed by value
 * carries the target layer, placement and portrait flag down, so what a group changes reaches only
 * its own subtree. Elements become shapes already placed in figure space, and their order is the
 * painting order. Failures leave with the recipe's address in front.
 */
#include "bake/cast/figure.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <set>

#include "bake/files.h"
#include "bake/pictures/svg.h"
#include "platform/failure.h"

namespace bake {
namespace {

/// A "Face" socket marks the middle of the portrait, which reaches this far to each side.
constexpr double face_reach = 142;

// Counts nested groups and links alike; without a limit, a part whose links lead back to itself
// would recurse without end.
constexpr int deepest_nesting = 32;

const std::map<std::string, Brush> brushes{{"form", Brush::Form},
                                           {"lined", Brush::Lined},
                                           {"flat", Brush::Flat},
                                           {"limb", Brush::Limb},
                                           {"line", Brush::Line}};

/// Green is lowered most, so that yellows darken to amber and not to olive.
Colour darkened(Colour colour) {
    // A channel at 0.64 first falls to 0.64 * 0.8 = 0.51, then moves 22% of the way to ink: red
    // ends near 0.43, green near 0.37.
    return glm::mix(colour * glm::sqrt(colour) * Colour(1, 0.88, 1), ink, 0.22);
}

/// Walks the parts of one recipe and turns their elements into shapes.
class Assembler {
public:
    Assembler(const FigureRecipe& recipe, const PartLibrary& library)
        : recipe_(recipe), library_(library) {}

    Figure run() {
        Figure figure{.size = recipe_.size};
        std::vector<Shape> in_front;
        fill_socket("Body", {.layer = &in_front});
        fill_socket("Aura", {.layer = &figure.aura});
        // A kind counts as filled only once a socket of that name is met, so a recipe column
        // without a matching socket fails here instead of silently missing from the picture.
        for (const auto& [kind, names] : recipe_.parts) {
            if (!filled_.contains(kind)) {
                platform::fail("there is no {} socket for \"{}\"", kind, fmt::join(names, " "));
            }
        }
        if (face_.size().x <= 0) {
            platform::fail("there is no face");
        }
        figure.face = face_;
        figure.shapes = std::move(behind_);
        std::ranges::move(in_front, std::back_inserter(figure.shapes));
        return figure;
    }

private:
    /// Where the elements being read end up.
    struct Context {
        std::vector<Shape>* layer = nullptr;
        cairo_matrix_t placement{1, 0, 0, 1, 0, 0};
        bool in_portrait = true;
        int depth = 0;
    };

    void fill_socket(const std::string& kind, Context context) {
        if (kind == "Face") {
            const Point centre = placed({}, context.placement);
            // The reach follows the scale but not the rotation, so the face stays an upright
            // square: at half scale it reaches 71 to each side.
            const double reach = face_reach * magnification(context.placement);
            face_ = {centre - reach, centre + reach};
        } else if (const auto parts = recipe_.parts.find(kind); parts != recipe_.parts.end()) {
            filled_.insert(kind);
            // Once cleared, the flag stays cleared for sockets nested inside the carried part.
            context.in_portrait &= kind != "Held" && kind != "Offhand" && kind != "Back";
            for (const std::string& name : parts->second) {
                add(library_.find(kind, name), context);
            }
        }
    }

    void add(pugi::xml_node element, Context context) {
        if (++context.depth > deepest_nesting) {
            platform::fail("a part contains itself");
        }
        context.placement = transformed(context.placement, element.attribute("transform").value());
        const std::string_view name = element.name();
        if (name == "g") {
            add_group(element, context);
        } else if (name == "use") {
            const std::string link = element.attribute("href").value();  // "Shared.svg#eye"
            add(library_.find(link.substr(0, link.find('.')), link.substr(link.find('#') + 1)),
                context);
        } else {
            context.layer->push_back(read_shape(element, context));
        }
    }

    void add_group(pugi::xml_node group, Context context) {
        const std::string_view role = group.attribute("class").value();
        if (role == "behind") {
            context.layer = &behind_;
        } else if (role == "inlay") {
            if (context.layer->empty()) {
                platform::fail("an inlay must follow a shape");
            }
            // The pointer leads into the last shape of the outer layer, so it holds only while
            // that layer does not grow.
            context.layer = &context.layer->back().inlay;
        }
        // Filled before the group's own children, which therefore come later in the same layer,
        // and only once even when the group is a mirror.
        if (const pugi::xml_attribute socket = group.attribute("data-socket")) {
            fill_socket(socket.value(), context);
        }
        // The second pass of a mirror group negates x in the group's own space, so a shape at 30
        // appears again at -30. In other groups the flip after the single pass touches only this
        // copy of the context.
        for (int side = 0; side < (role == "mirror" ? 2 : 1); ++side) {
            for (const pugi::xml_node child : group.children()) {
                add(child, context);
            }
            cairo_matrix_scale(&context.placement, -1, 1);
        }
    }

    Shape read_shape(pugi::xml_node element, const Context& context) const {
        // The placement is worked into the points, so the stroke width must be scaled here too: 8
        // under scale(0.5) becomes 4.
        Shape shape{.outline = read_outline(element, context.placement),
                    .opacity = element.attribute("opacity").as_double(1),
                    .width = element.attribute("stroke-width").as_double() *
                             magnification(context.placement),
                    .in_portrait = context.in_portrait};
        // Words act in the order written: "skin dark" darkens the skin colour, while in "dark
        // skin" the later word replaces the darkened colour.
        for (const std::string& word : words_of(element.attribute("class").value())) {
            if (brushes.contains(word)) {
                shape.brush = brushes.at(word);
            } else if (word == "dark") {
                shape.colour = darkened(shape.colour);
            } else if (word == "light") {
                shape.colour = glm::mix(shape.colour, Colour(1), 0.45);
            } else if (recipe_.colours.contains(word)) {
                shape.colour = recipe_.colours.at(word);
            } else {
                platform::fail("\"{}\" is neither a brush nor a colour", word);
            }
        }
        return shape;
    }

    const FigureRecipe& recipe_;
    const PartLibrary& library_;
    std::vector<Shape> behind_;
    std::set<std::string> filled_;
    Bounds face_{{}, {}};
};

}  // namespace

PartLibrary::PartLibrary(const std::filesystem::path& folder) {
    const auto files = find_sources(folder, ".svg");
    files_.reserve(files.size());  // The parts point into the documents, which must not move.
    for (const std::filesystem::path& file : files) {
        for (const pugi::xml_node part : files_.emplace_back(read_xml(file)).document_element()) {
            // The key is the file's stem and the part's id; when a pair repeats, the part read
            // last wins.
            parts_[{file.stem().string(), part.attribute("id").value()}] = part;
        }
    }
}

pugi::xml_node PartLibrary::find(const std::string& kind, const std::string& name) const {
    const auto part = parts_.find({kind, name});
    if (part == parts_.end()) {
        platform::fail("{}.svg has no part \"{}\"", kind, name);
    }
    return part->second;
}

Figure assemble(const FigureRecipe& recipe, const PartLibrary& library) {
    try {
        return Assembler(recipe, library).run();
    } catch (const platform::Failure& failure) {
        platform::fail("{}: {}", recipe.address, failure.what());
    }
}

}  // namespace bake
