/*
 * Describes the component classes and finds them and their members by name. Types and the members'
 * name indexes are kept sorted, so names are found by binary search. Each description also carries
 * the cast answers that Object::find shares among the components of one class.
 */
#include "platform/scene/registry.h"

#include <algorithm>

#include "platform/failure.h"
#include "platform/scene/fields.h"
#include "platform/scene/type_name.h"

namespace platform {

namespace {

template <class Member>
using Named = ComponentType::Named<Member>;

template <class Member>
const Member* find_member(const std::vector<Named<Member>>& members, std::string_view name) {
    // The lower bound is the first of equal names, which together with index_member makes the
    // earliest declared win.
    const auto found = std::ranges::lower_bound(members, name, {}, &Named<Member>::name);
    return found != members.end() && found->name == name ? found->member : nullptr;
}

/// After any of the same name, so that the first declared is the one found.
template <class Member>
void index_member(std::vector<Named<Member>>& members, const Member* member) {
    const auto place = std::ranges::upper_bound(members, member->name(), {}, &Named<Member>::name);
    members.insert(place, {member->name(), member});
}

// The source for a field written from text alone: numbers and the like can be parsed, but a field
// that asks for an object or component fails.
class PlainText : public FieldSource {
public:
    explicit PlainText(Engine& engine) : engine_(engine) {}
    Engine& engine() const override { return engine_; }
    Object& object(std::string_view) const override { refuse(); }
    Component& component(std::string_view) const override { refuse(); }

private:
    [[noreturn]] static void refuse() { fail("only a scene file can set a reference"); }
    Engine& engine_;
};

std::string_view name_of(const std::unique_ptr<ComponentType>& type) {
    return type->name();
}

}  // namespace

void Field::write(Component& component, std::string_view text) const {
    // The component is told only after the new value is in; if parsing fails by throwing, it is
    // not told.
    parse(component, text, PlainText{component.engine()});
    component.on_field_set();
}

void Method::start(Component& owner, Routine routine) const {
    owner.start_named(std::move(routine), name_);
}

ComponentType::ComponentType(const std::type_info& identity, Factory factory)
    : name_(type_name(identity)), identity_(identity), factory_(factory) {}

// The type owns its adopted members. The indexes by name point to the same ones, so only these two
// lists are deleted.
ComponentType::~ComponentType() {
    for (const Field* field : fields_) {
        delete field;
    }
    for (const Method* method : methods_) {
        delete method;
    }
}

std::atomic<signed char>* known_cast(const Component& component, int slot) {
    return component.type().cast_known(slot);
}

// Each class that find is used with takes one number, from 0 up, and keeps it in a static. The
// counter is atomic, so two threads cannot be given the same one.
int new_cast_slot() {
    static std::atomic<int> next{0};
    return next++;
}

std::unique_ptr<Component> ComponentType::make() const {
    return std::unique_ptr<Component>{factory_()};
}

// Takes ownership. One list keeps the order of declaration, the other is sorted by name.
void ComponentType::adopt(const Field* field) {
    fields_.push_back(field);
    index_member(fields_by_name_, field);
}

void ComponentType::adopt(const Method* method) {
    methods_.push_back(method);
    index_member(methods_by_name_, method);
}

const Method* ComponentType::find_method(std::string_view name) const {
    return find_member(methods_by_name_, name);
}

const Field& ComponentType::field(std::string_view name) const {
    if (const Field* found = find_member(fields_by_name_, name)) {
        return *found;
    }
    fail("{} has no field \"{}\"", name_, name);
}

const Method& ComponentType::method(std::string_view name) const {
    if (const Method* found = find_method(name)) {
        return *found;
    }
    fail("{} has no handler or routine \"{}\"", name_, name);
}

ComponentType& Registry::add_type(const std::type_info& identity, ComponentType::Factory factory) {
    auto type = std::make_unique<ComponentType>(identity, factory);
    // Names have to be unique, because find goes by name alone and could reach only one of two.
    if (find(type->name()) != nullptr) {
        fail("two component classes are named {}", type->name());
    }
    // Inserting at the lower bound keeps the order that find needs. The returned reference
    // outlasts later insertions, which move the pointers and not the types.
    const auto place = std::ranges::lower_bound(types_, name_of(type), {}, name_of);
    return **types_.insert(place, std::move(type));
}

const ComponentType* Registry::find(std::string_view name) const {
    const auto place = std::ranges::lower_bound(types_, name, {}, name_of);
    return place != types_.end() && name_of(*place) == name ? place->get() : nullptr;
}

const ComponentType& Registry::get(std::string_view name) const {
    if (const ComponentType* found = find(name)) {
        return *found;
    }
    fail("unknown component \"{}\"", name);
}

const ComponentType& Registry::get(const std::type_info& identity) const {
    // The order is by name and says nothing of identity, so the types are tried one by one.
    for (const auto& type : types_) {
        if (type->identity() == identity) {
            return *type;
        }
    }
    fail("{} is not registered", type_name(identity));
}

}  // namespace platform
