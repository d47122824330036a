/*
 * Makes live objects from a blueprint in two passes. `make` creates the objects and components and
 * records them by name and class; only then does `set_fields` parse the fields, so a reference may
 * point to something further down the file. While parsing, the fields come back to the `Builder`
 * as their `FieldSource`, and it resolves names as seen from `current_`. The tables hold views of
 * and pointers into the blueprint, which must outlive the build.
 */
#include "platform/scene/builder.h"

#include <algorithm>
#include <unordered_map>

#include "platform/scene/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace platform {

namespace {

void set_attribute(Object& object, const Attribute& attribute) {
    const std::string& text = attribute.value;
    // One number scales evenly, or turns about the z axis.
    const bool one_number = split(text).size() == 1;
    if (attribute.name == "at") {
        object.set_position(parse_vector(text));
    } else if (attribute.name == "scale") {
        object.set_scale(one_number ? Vec3{parse_number(text)} : parse_vector(text, 1));
    } else if (attribute.name == "rotation") {
        object.set_rotation(
            euler(one_number ? Vec3{0, 0, parse_number(text)} : parse_vector(text)));
    } else if (attribute.name == "shown") {
        object.set_shown(parse_flag(text));
    } else if (attribute.name == "tag") {
        object.set_tag(text);
    } else {
        // Only the names that `belongs_to_object` admits arrive here, so what is left is "layer".
        object.set_layer(to_int(parse_whole_number(text)));
    }
}

int depth_of(const Object* object) {
    return object ? 1 + depth_of(object->parent()) : 0;
}

/// The steps up from `from` to the first object that holds `to`, then the steps down from there.
std::pair<int, int> distance(const Object& from, const Object& to) {
    // From Room/Table to Room/Lamp/Bulb it is one step up to Room and 3 - 1 = 2 down, so {1, 2}.
    // Without a shared ancestor `shared` ends as null with depth 0, as if all roots had one
    // parent. Pairs compare the steps up first.
    int up = 0;
    const Object* shared = &from;
    for (; shared != nullptr && !to.is_within(*shared); shared = shared->parent()) {
        ++up;
    }
    return {up, depth_of(&to) - depth_of(shared)};
}

class Builder : public FieldSource {
public:
    explicit Builder(Engine& engine) : engine_(engine) {}

    std::vector<Object*> build(const Blueprint& blueprint) {
        try {
            for (const ObjectPlan& plan : blueprint) {
                make(plan, nullptr);
            }
            for (const auto& [component, plan] : components_) {
                set_fields(*component, *plan);
            }
        } catch (...) {
            // `make` records a root before it sets any attribute, so one that is half built is
            // destroyed as well.
            for (Object* root : roots_) {
                engine_.world().destroy(*root);
            }
            throw;
        }
        return roots_;
    }

    Engine& engine() const override { return engine_; }

    Object& object(std::string_view reference) const override {
        if (!reference.starts_with('@')) {
            return engine_.load_template(reference);
        }
        Object* found = nullptr;
        // The first named step takes the nearest object of that name, and later ones search below
        // what was found. "@Door/Handle" is a Handle below the nearest Door; "@../Lamp" is a Lamp
        // below the parent of the current object.
        for (const std::string_view step : split(reference.substr(1), "/")) {
            if (step == "." || step == "..") {
                found = found ? found : current_;
                found = step == "." ? found : found->parent();
            } else {
                found = found ? found->find_below(step) : nearest(named_, step);
            }
            // Must stop here: with `found` null, the next step would start over from the current
            // object. ".." on a root ends this way.
            if (found == nullptr) {
                break;
            }
        }
        if (found == nullptr) {
            fail("there is no object \"{}\"", reference);
        }
        return *found;
    }

    Component& component(std::string_view class_name) const override {
        const ComponentType& type = engine_.registry().get(class_name);
        const Object* carrier = nearest(carriers_, class_name);
        if (carrier == nullptr) {
            fail("no object has a {}", class_name);
        }
        // The result is used without a check, because `carriers_` lists an object only after
        // `make` has given it a component of that class.
        return **std::ranges::find(carrier->components(), &type,
                                   [](const Component* component) { return &component->type(); });
    }

private:
    using Candidates = std::unordered_map<std::string_view, std::vector<Object*>>;

    void make(const ObjectPlan& plan, Object* parent) {
        Object& object = engine_.world().make_object(plan.name, parent);
        if (parent == nullptr) {
            roots_.push_back(&object);
        }
        named_[plan.name].push_back(&object);
        // Attributes are applied in order, so of two with the same name the later one wins.
        for (const Attribute& attribute : plan.attributes) {
            attribute.place.blame(attribute.name, [&] { set_attribute(object, attribute); });
        }
        for (const ComponentPlan& component : plan.components) {
            const ComponentType* type = component.place.blame(
                plan.name, [&] { return &engine_.registry().get(component.type); });
            components_.emplace_back(&engine_.world().make_component(object, *type), &component);
            carriers_[component.type].push_back(&object);
        }
        for (const ObjectPlan& child : plan.children) {
            make(child, &object);
        }
    }

    void set_fields(Component& component, const ComponentPlan& plan) {
        current_ = &component.object();
        for (auto field = plan.fields.begin(); field != plan.fields.end(); ++field) {
            // Only the last value of a name is parsed. An inherited reference that would not
            // resolve here does no harm once it is overridden.
            const bool overridden =
                std::ranges::count(field + 1, plan.fields.end(), field->name, &Attribute::name) > 0;
            if (overridden) {
                continue;
            }
            field->place.blame(field->name, [&] {
                // Works for all components without being declared, so a declared field of this
                // name would not be reached.
                if (field->name == "enabled") {
                    component.set_enabled(parse_flag(field->value));
                } else {
                    component.type().field(field->name).parse(component, field->value, *this);
                }
            });
        }
    }

    // Searches only what this build has made, and needs `current_` to be set. From Room/Table, a
    // Lamp on the table at {0, 1} beats one in the room at {1, 1}; two in the room tie, which is a
    // failure and not a silent choice.
    Object* nearest(const Candidates& candidates, std::string_view key) const {
        const auto entry = candidates.find(key);
        if (entry == candidates.end()) {
            return nullptr;
        }
        const auto away = [&](const Object* candidate) { return distance(*current_, *candidate); };
        // The list is not empty, since an entry comes into being with its first object.
        Object* best = std::ranges::min(entry->second, {}, away);
        if (std::ranges::count(entry->second, away(best), away) > 1) {
            fail("more than one \"{}\" is as near; name a parent too, as in \"@Parent/Child\"",
                 key);
        }
        return best;
    }

    Engine& engine_;
    std::vector<Object*> roots_;
    std::vector<std::pair<Component*, const ComponentPlan*>> components_;
    Candidates named_;
    Candidates carriers_;  // by component class
    // The object whose component is being filled; null throughout the first pass.
    Object* current_ = nullptr;
};

}  // namespace

std::vector<Object*> build_objects(Engine& engine, const Blueprint& blueprint) {
    return Builder{engine}.build(blueprint);
}

}  // namespace platform
