/*
 * Parses model files into one tree of `ModelElement`, with includes expanded and `$` values filled
 * in. `load_model_elements` hands a bare root group to a `FileReader`, which fills it and starts
 * another `FileReader`, one level deeper, when it meets an include. Values are then pulled out by
 * getters built on `text`, which notes the attributes it returns. `refuse_unread` relies on those
 * notes, so it belongs after the last read. Bad values end in `refuse`, which puts the element's
 * address before the cause.
 */
#include "platform/models/model_element.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/failure.h"
#include "platform/numbers.h"
#include "platform/resources/resources.h"
#include "platform/scene/value.h"

namespace platform {
namespace {

// No list of open files is kept, so a file that includes itself is caught by depth alone. Files at
// depths 0 to 16 are read, and an include inside one at depth 16 is refused.
constexpr int deepest_include = 16;

/// Turns the nodes of one file into elements.
class FileReader {
public:
    FileReader(const Resources& resources, const ResourceFile& file, int depth)
        : resources_(resources), file_(file), source_(file.read()), depth_(depth) {
        if (const auto result = document_.load_buffer(source_.data(), source_.size()); !result) {
            fail("{}: {}", address(result.offset), result.description());
        }
    }

    /// The root's attributes are the file's named values. `caller` may replace them. It gets the
    /// root's children, and its own go where the file says `<Content/>`.
    void read_into(ModelElement& caller) {
        // The caller's children are set aside before the file's own are read into the same list.
        // They end up inside the first `<Content/>`, or after the file's elements if there is
        // none.
        content_ = std::exchange(caller.children, {});
        for (const pugi::xml_attribute value : document_.document_element().attributes()) {
            // `extract` takes the attribute away from the caller, so one used as a value is not
            // applied to the group as well. If the root has width="2" and the include says
            // width="3" at="0 1 0", `$width` is 3 while `at` stays and places the group.
            const auto given = caller.attributes.extract(value.name());
            values_[value.name()] = given ? given.mapped() : value.value();
        }
        read_children(document_.document_element(), caller);
        std::ranges::move(content_, std::back_inserter(caller.children));
    }

private:
    std::string address(std::ptrdiff_t offset) const {
        const auto before = std::string_view{source_}.substr(0, offset);
        return fmt::format("{}:{}", file_.address, std::ranges::count(before, '\n') + 1);
    }

    void read_children(pugi::xml_node parent, ModelElement& target) {
        for (const pugi::xml_node node : parent.children()) {
            // This reference stays good during the recursion, as deeper calls add to the element's
            // own children and not to those of `target`.
            ModelElement& element = target.children.emplace_back();
            element.name = node.name();
            element.address = address(node.offset_debug());
            for (const pugi::xml_attribute attribute : node.attributes()) {
                element.attributes[attribute.name()] = value_of(attribute.value(), element);
            }
            // Children are read before the include is followed, so a `$name` in them takes this
            // file's values, not those of the included file.
            read_children(node, element);
            if (element.name == "Include") {
                include(element);
            } else if (element.name == "Content") {
                element.name = "Group";
                // The exchange empties `content_`, so a second `Content` becomes an empty group.
                // Children written inside the `Content` element itself are dropped.
                element.children = std::exchange(content_, {});
            }
        }
    }

    std::string value_of(const std::string& text, const ModelElement& element) const {
        if (!text.starts_with('$')) {
            return text;
        }
        // All the text after the sign is the name, so "$size" is replaced but "1 $size" is left as
        // it stands. The value found is not looked up again, even if it begins with "$".
        const auto value = values_.find(text.substr(1));
        if (value == values_.end()) {
            element.refuse(fmt::format("the file's first element gives no value for {}", text));
        }
        return value->second;
    }

    void include(ModelElement& element) const {
        const std::string path = fmt::format("models/{}.xml", element.text("file"));
        const ResourceFile* file = resources_.find(path);
        if (!file) {
            element.refuse(fmt::format("there is no file \"{}\"", path));
        }
        if (depth_ == deepest_include) {
            element.refuse(fmt::format("\"{}\" includes itself", path));
        }
        element.name = "Group";
        FileReader{resources_, *file, depth_ + 1}.read_into(element);
    }

    const Resources& resources_;
    const ResourceFile& file_;
    std::string source_;
    int depth_;
    pugi::xml_document document_;
    std::map<std::string, std::string> values_;
    std::vector<ModelElement> content_;
};

}  // namespace

const std::string& ModelElement::text(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    if (found == attributes.end()) {
        refuse(fmt::format("<{}> needs \"{}\"", name, attribute));
    }
    // Only a read through here counts as use; `has` and `numbers` leave no note. The set is
    // mutable so that the getters can be const.
    read_.emplace(attribute);
    return found->second;
}

std::vector<float> ModelElement::numbers(std::string_view attribute, std::string_view words) const {
    std::vector<float> values;
    for (const std::string_view word : split(words)) {
        const std::optional<float> value = number_spelled<float>(word);
        // A word that parses to infinity or NaN is refused as well, so callers get finite values.
        if (!value || !std::isfinite(*value)) {
            refuse(fmt::format("\"{}\" holds \"{}\", expected numbers", attribute, words));
        }
        values.push_back(*value);
    }
    return values;
}

float ModelElement::number(std::string_view attribute) const {
    const std::vector<float> values = numbers(attribute, text(attribute));
    if (values.size() != 1) {
        refuse(fmt::format("\"{}\" needs one number", attribute));
    }
    return values[0];
}

// The fallback covers a missing attribute only; one that is present but malformed is still
// refused.
float ModelElement::number(std::string_view attribute, float otherwise) const {
    return has(attribute) ? number(attribute) : otherwise;
}

Vec3 ModelElement::vector(std::string_view attribute) const {
    const std::vector<float> values = numbers(attribute, text(attribute));
    if (values.size() != 1 && values.size() != 3) {
        refuse(fmt::format("\"{}\" needs one number or three", attribute));
    }
    return values.size() == 1 ? Vec3{values[0]} : Vec3{values[0], values[1], values[2]};
}

Vec3 ModelElement::vector(std::string_view attribute, Vec3 otherwise) const {
    return has(attribute) ? vector(attribute) : otherwise;
}

Color ModelElement::color(std::string_view attribute, Color otherwise) const {
    try {
        return has(attribute) ? Color::parse(text(attribute)) : otherwise;
    } catch (const Failure& failure) {
        // A failure to parse the colour is raised again with the element's address in front.
        refuse(failure.what());
    }
}

// A missing attribute counts as false, but a word other than the two is refused rather than taken
// as false.
bool ModelElement::flag(std::string_view attribute) const {
    if (has(attribute) && text(attribute) != "true" && text(attribute) != "false") {
        refuse(fmt::format("\"{}\" is either true or false", attribute));
    }
    return has(attribute) && text(attribute) == "true";
}

void ModelElement::refuse_unread() const {
    for (const auto& [attribute, value] : attributes) {
        if (!read_.contains(attribute)) {
            refuse(fmt::format("<{}> has no use for \"{}\"", name, attribute));
        }
    }
    for (const ModelElement& child : children) {
        child.refuse_unread();
    }
}

void ModelElement::refuse(std::string_view cause) const {
    fail("{}: {}", address, cause);
}

ModelElement load_model_elements(const Resources& resources, std::string_view path) {
    const ResourceFile& file = resources.require(fmt::format("models/{}.xml", path));
    ModelElement root;
    root.name = "Group";
    // This address has no line number, unlike those of the elements read from the file.
    root.address = file.address;
    FileReader{resources, file, 0}.read_into(root);
    return root;
}

}  // namespace platform
