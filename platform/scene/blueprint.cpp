/*
 * Writes a scene or template file out into plain object plans. `document` turns the XML into a
 * cached tree of elements, and an `Expansion` walks that tree, filling in parameters and styles
 * and making each element a child, a component, an include or a repeat. `read` sends the shared
 * styles and then the requested file through the same `Expansion`, so the styles are known in
 * time. The cached tree is never changed, because one fragment may be expanded many times with
 * different parameters.
 */
#include "platform/scene/blueprint.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/resources/resources.h"
#include "platform/scene/parameters.h"
#include "platform/scene/value.h"

namespace platform {

namespace {

// Bounds that no real file nears; they turn an include of itself into an error.
constexpr int deepest_nesting = 64;
// Also the bound to which the numbers of a <Repeat> are clamped.
constexpr int most_elements = 100'000;

constexpr std::string_view shared_styles = "scenes/parts/styles.xml";

template <class... Arguments>
[[noreturn]] void fail_at(Place place, fmt::format_string<Arguments...> cause,
                          Arguments&&... arguments) {
    // The cause is formatted first and passed as an argument, so braces that came from a data file
    // are not read as a format.
    fail("{}:{}: {}", place.file, place.line,
         fmt::format(cause, std::forward<Arguments>(arguments)...));
}

// Decides what goes to the object itself; other attributes become component fields or fragment
// arguments. A name added here needs its own branch in the builder's `set_attribute`, where the
// last branch takes whatever is left as the layer.
bool belongs_to_object(const Attribute& attribute) {
    constexpr std::array names{"at", "scale", "rotation", "shown", "tag", "layer"};
    return std::ranges::find(names, attribute.name) != names.end();
}

/// Removes the attribute and gives its value.
std::optional<std::string> take(Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) {
        return std::nullopt;
    }
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

void append(Attributes& attributes, const Attributes& more) {
    attributes.insert(attributes.end(), more.begin(), more.end());
}

/// Lays `addition` over `base`: a component of a type, or a child of a name, that `base` has
/// changes that one, and the others are added.
void overlay(ObjectPlan& base, ObjectPlan addition) {
    // The additions go last, and a later attribute wins, so nothing has to be removed from `base`.
    append(base.attributes, addition.attributes);
    for (ComponentPlan& component : addition.components) {
        const auto twin = std::ranges::find(base.components, component.type, &ComponentPlan::type);
        if (twin == base.components.end()) {
            base.components.push_back(std::move(component));
        } else {
            append(twin->fields, component.fields);
        }
    }
    // Only children that `base` had at the start can be matched. Two new children of one name
    // therefore both stay, instead of the second merging into the first.
    const auto inherited = std::ssize(base.children);
    for (ObjectPlan& child : addition.children) {
        // Worked out anew in each round, since `push_back` may move the children and invalidate
        // iterators.
        const auto end = base.children.begin() + inherited;
        const auto twin =
            std::ranges::find(base.children.begin(), end, child.name, &ObjectPlan::name);
        if (twin == end) {
            base.children.push_back(std::move(child));
        } else {
            overlay(*twin, std::move(child));
        }
    }
}

}  // namespace

/// Writes out one file.
class BlueprintReader::Expansion {
public:
    explicit Expansion(BlueprintReader& reader) : reader_(reader) {}

    /// Adds what `element` holds to `holder`.
    void expand_children(const Element& element, const Parameters& parameters, ObjectPlan& holder) {
        // Both counters rise once per call, so a <Repeat> counts once for each round, while a
        // component without children is not counted. Only the depth goes down again; the count
        // runs on over the whole read, includes and shared styles too.
        if (++depth_ > deepest_nesting || ++element_count_ > most_elements) {
            fail_at(element.place, "too deep or too large; does a file include itself?");
        }
        for (const Element& child : element.children) {
            expand(child, parameters, holder);
        }
        --depth_;
    }

private:
    void expand(const Element& element, const Parameters& parameters, ObjectPlan& holder) {
        // A copy, since the element belongs to the cache and may be expanded again with other
        // parameters.
        Attributes attributes = element.attributes;
        for (Attribute& attribute : attributes) {
            attribute.value = attribute.place.blame(
                attribute.name, [&] { return substitute(attribute.value, parameters); });
        }
        // Comes after the substitution, so "style" itself may hold a parameter. The values of a
        // style were filled in where the <Style> stood and do not see the parameters of the
        // element that uses it.
        attributes = with_styles(std::move(attributes), element.place);
        const auto required = [&](std::string_view name) {
            auto value = take(attributes, name);
            if (!value) {
                fail_at(element.place, "<{}> needs a \"{}\"", element.tag, name);
            }
            return *value;
        };

        if (element.tag == "Style") {
            const std::string name = required("name");
            // `with_styles` has already run, so a style may build on earlier ones. A second style
            // of the same name replaces the first from here on.
            styles_[name] = std::move(attributes);
        } else if (element.tag == "Include") {
            const std::string file = required("file");
            include(file, attributes, element.place, holder);
        } else if (element.tag == "Repeat") {
            // An <Object> must have a name, and for other tags the name decides: <Label
            // name="Title"> becomes an object Title that carries a Label, while a bare <Label>
            // falls through to the next branch and becomes a component of `holder`.
            repeat(element, std::move(attributes), parameters, holder);
        } else if (auto name =
                       element.tag == "Object" ? required("name") : take(attributes, "name")) {
            holder.children.push_back(object(element, std::move(*name), attributes, parameters));
        } else if (element.children.empty()) {
            holder.components.push_back({element.tag, element.place, std::move(attributes)});
        } else {
            fail_at(element.place, "<{}> holds other elements, so it needs a name", element.tag);
        }
    }

    // Styles apply from left to right and the element's own attributes come last. If style a sets
    // size 1 and b sets size 2, then "b a" gives 1, and an own size of 3 beats both.
    Attributes with_styles(Attributes own, Place place) const {
        Attributes styled;
        const std::string names = take(own, "style").value_or("");
        for (const std::string_view name : split(names)) {
            const auto style = styles_.find(name);
            if (style == styles_.end()) {
                fail_at(place, "unknown style \"{}\"", name);
            }
            append(styled, style->second);
        }
        append(styled, own);
        // Only the last of each name counts, so that styles built on styles stay small.
        Attributes settled;
        for (Attribute& attribute : styled) {
            // Removes the earlier entry, if there is one, so that names are unique afterwards and
            // a single `take` in `expand` is enough.
            take(settled, attribute.name);
            settled.push_back(std::move(attribute));
        }
        return settled;
    }

    /// An <Object>, or a named component, which stands for an object that carries it.
    ObjectPlan object(const Element& element, std::string name, Attributes attributes,
                      const Parameters& parameters) {
        const auto fragment = take(attributes, "use");
        ObjectPlan plan{std::move(name)};
        Attributes others;
        for (Attribute& attribute : attributes) {
            (belongs_to_object(attribute) ? plan.attributes : others).push_back(attribute);
        }
        // For a named component the remaining attributes are its fields, and `others` is left
        // empty. For an <Object> they stay in `others`: arguments if it uses a fragment, an error
        // if not.
        if (element.tag != "Object") {
            plan.components.push_back({element.tag, element.place, std::exchange(others, {})});
        }
        expand_children(element, parameters, plan);
        if (!fragment) {
            if (!others.empty()) {
                fail_at(element.place, "an object has no attribute \"{}\"", others.front().name);
            }
            return plan;
        }

        // The fragment is expanded into a plan of its own, so that its single root can be checked
        // and serve as the base. What the element says is then laid over it: a Light with
        // brightness 1 in the fragment and 3 in the element ends up with 3.
        ObjectPlan used;
        include(*fragment + ".xml", others, element.place, used);
        if (used.children.size() != 1 || !used.components.empty()) {
            fail_at(element.place, "\"{}\" must hold exactly one object to be used", *fragment);
        }
        ObjectPlan base = std::move(used.children.front());
        // Must come before `plan` is moved from. `overlay` leaves the name of its base alone.
        base.name = plan.name;
        overlay(base, std::move(plan));
        return base;
    }

    void include(std::string_view file, const Attributes& arguments, Place place,
                 ObjectPlan& holder) {
        // The lambda returns a pointer because `blame` returns by value, and a reference would be
        // copied. Failures to find or parse the file are reported at the place of the include.
        const Element& fragment = *place.blame("include", [&] {
            const auto& found = reader_.resources_.require(fmt::format("scenes/parts/{}", file));
            return &reader_.document(found, "Fragment");
        });
        Parameters parameters;
        // The attributes of the <Fragment> declare its parameters and their defaults. The
        // includer's own parameters are not visible inside; it has to pass them as arguments, and
        // an undeclared one is an error.
        for (const Attribute& fallback : fragment.attributes) {
            parameters[fallback.name] = fallback.value;
        }
        for (const Attribute& argument : arguments) {
            if (!parameters.contains(argument.name)) {
                fail_at(place, "\"{}\" has no parameter \"{}\"", file, argument.name);
            }
            parameters[argument.name] = argument.value;
        }
        expand_children(fragment, parameters, holder);
    }

    // `parameters` is a copy, so the counter and "value" end with the loop and an outer parameter
    // of the same name is unharmed.
    void repeat(const Element& element, Attributes attributes, Parameters parameters,
                ObjectPlan& holder) {
        const std::string counter = take(attributes, "as").value_or("i");
        // Needs a variable of its own, because `values` holds views into it until the loop is
        // done.
        const std::string listed = take(attributes, "values").value_or("");
        const auto values = split(listed);
        const auto number = [&](std::string_view name, std::size_t fallback) {
            const std::string text = take(attributes, name).value_or(std::to_string(fallback));
            return element.place.blame(name, [&] {
                // Clamping keeps `first + index` far from overflow. A huge count still ends in the
                // error of `expand_children`.
                return std::clamp<std::int64_t>(parse_whole_number(text), -most_elements,
                                                most_elements);
            });
        };
        const auto first = number("from", 0);
        // From 5 with a count of 3 gives 5, 6, 7. With values "red green" the counter gives 0, 1.
        // "count" is then not taken, so giving both fails just below.
        const auto count = values.empty() ? number("count", 0) : std::ssize(values);
        if (!attributes.empty()) {
            fail_at(element.place, "<Repeat> cannot take \"{}\"", attributes.front().name);
        }
        for (std::int64_t index = 0; index < count; ++index) {
            parameters[counter] = std::to_string(first + index);
            if (!values.empty()) {
                parameters["value"] = values[index];
            }
            expand_children(element, parameters, holder);
        }
    }

    BlueprintReader& reader_;
    // One table for the whole expansion: a style defined inside an include stays known after it.
    std::map<std::string, Attributes, std::less<>> styles_;
    int depth_ = 0;
    int element_count_ = 0;
};

// The cache is keyed by the address of the `ResourceFile`, so that object has to stay where it is.
// Callers hold the returned reference while includes load further files, which works because a
// `std::map` does not move its entries.
const BlueprintReader::Element& BlueprintReader::document(const ResourceFile& file,
                                                          std::string_view kind) {
    auto known = documents_.find(&file);
    if (known == documents_.end()) {
        const std::string text = file.read();
        // Elements are met in file order, so each stretch of the text is counted once.
        Place place{file.address, 1};
        auto counted = text.begin();
        const auto place_of = [&](std::ptrdiff_t offset) {
            // Never goes back before what is already counted, so an offset that lies behind keeps
            // the current line.
            const auto reached =
                text.begin() + std::clamp(offset, counted - text.begin(), std::ssize(text));
            place.line +=
                static_cast<int>(std::count(std::exchange(counted, reached), reached, '\n'));
            return place;
        };
        // A lambda cannot name itself, so it is handed itself as `again`.
        const auto convert = [&](const auto& again, pugi::xml_node node, int depth) -> Element {
            Element element{node.name(), place_of(node.offset_debug())};
            // By default pugixml drops comments and text of blanks only, so what fails here is
            // real text or the like. The check comes before the children are visited, which bounds
            // the recursion.
            if (node.type() != pugi::node_element || depth > deepest_nesting) {
                fail_at(element.place, "stray text, or elements nested too deep");
            }
            for (const pugi::xml_attribute attribute : node.attributes()) {
                // An attribute gets the line on which its element starts, even if it stands
                // further down.
                element.attributes.push_back({attribute.name(), attribute.value(), element.place});
            }
            for (const pugi::xml_node child : node.children()) {
                element.children.push_back(again(again, child, depth + 1));
            }
            return element;
        };

        pugi::xml_document parsed;
        const auto result =
            parsed.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            fail_at(place_of(result.offset), "{}", result.description());
        }
        // Stored only after a full conversion, so a file that failed is read again the next time.
        known = documents_.emplace(&file, convert(convert, parsed.document_element(), 0)).first;
    }
    // Checked for cached files too, since the same file may be asked for as another kind.
    if (known->second.tag != kind) {
        fail_at(known->second.place, "expected <{}>", kind);
    }
    return known->second;
}

Blueprint BlueprintReader::read(const ResourceFile& file, std::string_view kind) {
    Expansion expansion{*this};
    ObjectPlan top;
    // The styles file is optional.
    if (const ResourceFile* styles = resources_.find(shared_styles)) {
        expansion.expand_children(document(*styles, "Fragment"), {}, top);
    }
    expansion.expand_children(document(file, kind), {}, top);
    if (!top.components.empty()) {
        fail_at(top.components.front().place, "<{}> is on no object", top.components.front().type);
    }
    return std::move(top.children);
}

}  // namespace platform
