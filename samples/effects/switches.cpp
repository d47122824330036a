/*
 * Decides which objects are shown, and which scene is loaded, from a number, a press or a key.
 * ObjectSetActive compares its connection values with Selected in each frame, so a slider only has
 * to change Selected; NumberedField lets scenes name the array entries one by one. change_model
 * works on presses instead, and leaves the model it showed in the shared system for others to
 * find.
 */
#include "samples/effects/switches.h"

#include <numeric>

#include "platform/input/input.h"
#include "platform/scene/describe.h"

namespace samples {

namespace {

/// Holds a field's name, which the field itself only looks at.
struct OwnName {
    std::string own_name;
};

/// One entry of an array of the object switch, which scenes see as a field of its own.
template <class Entry>
class NumberedField final : private OwnName, public platform::Field {
public:
    using Entries = std::array<Entry, ObjectSetActive::pair_count> ObjectSetActive::*;

    static void declare_all(Description<ObjectSetActive> type, std::string_view stem,
                            Entries entries) {
        for (int index = 0; index < ObjectSetActive::pair_count; ++index) {
            type.type().adopt(
                new NumberedField{fmt::format("{}{}", stem, index + 1), entries, index});
        }
    }

    platform::Value read(const platform::Component& owner) const override {
        return platform::field_value(entry(owner));
    }
    void parse(platform::Component& owner, std::string_view text,
               const platform::FieldSource& source) const override {
        platform::parse_field(entry(owner), text, source);
    }
    void copy(const platform::Component& from, platform::Component& to,
              const platform::CopyMap& map) const override {
        // The assignment yields the destination's entry, so references are redirected in the copy
        // and the source stays as it was.
        platform::redirect_references(entry(to) = entry(from), map);
    }

private:
    NumberedField(std::string name, Entries entries, int index)
        : OwnName{std::move(name)}, Field(own_name), entries_(entries), index_(index) {}

    Entry& entry(platform::Component& owner) const {
        return (static_cast<ObjectSetActive&>(owner).*entries_)[index_];
    }
    const Entry& entry(const platform::Component& owner) const {
        return (static_cast<const ObjectSetActive&>(owner).*entries_)[index_];
    }

    Entries entries_;
    int index_;
};

}  // namespace

ObjectSetActive::ObjectSetActive() {
    // Entry 0 gets 1 and entry 59 gets 60, so a Selected of 3 shows object_3 unless the scene sets
    // other connections, and 0 shows none.
    std::iota(connections.begin(), connections.end(), 1.0f);
}

void ObjectSetActive::describe(Description<ObjectSetActive> type) {
    DECLARE(type, Selected, AdjustSelected);
    NumberedField<Ref<Object>>::declare_all(type, "object_", &ObjectSetActive::objects);
    NumberedField<float>::declare_all(type, "connection_", &ObjectSetActive::connections);
}

void ObjectSetActive::on_frame() {
    for (int index = 0; index < pair_count; ++index) {
        if (objects[index]) {
            objects[index]->set_shown(connections[index] == Selected);
        }
    }
}

void change_model::describe(Description<change_model> type) {
    DECLARE(type, models, active_model, OnPress);
}

void change_model::OnPress(bool pressed) {
    if (!pressed) {
        return;
    }
    for (const Ref<Object>& model : models) {
        model->hide();
    }
    // The index moves before it is used: from 0, the first press shows model 1. With five models
    // the fourth press shows model 4 and resets the index to -1, so the fifth shows model 0.
    const Ref<Object> next = models.at(++active_model);
    next->show();
    engine().system<Shared>().actual_go = next;
    if (active_model == std::ssize(models) - 1) {
        active_model = -1;
    }
}

void sceneController::on_frame() {
    const auto& input = engine().system<platform::Input>();
    if (input.key_pressed("1")) {
        engine().load_scene(0);
    }
    if (input.key_pressed("2")) {
        engine().load_scene(1);
    }
}

}  // namespace samples
