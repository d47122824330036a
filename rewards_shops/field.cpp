/*
 * Spends stamina to send resources flying and pays them out when they land. `produce` takes one
 * point and starts `Make_Resource`, which notes in the save what is owed, waits out the flight and
 * calls `land`. The note and the `in_the_air_` list keep a payment from being lost: `on_disable`
 * lands the flights that it cuts short, and `on_start` pays what a killed game still owed. Every
 * frame the stamina's countdown is brought up to date as well.
 */
#include "rewards_shops/field.h"

#include <cmath>

#include "core/formats.h"
#include "core/items.h"
#include "core/online.h"
#include "core/stamina.h"
#include "core/tween.h"
#include "core/vfx.h"
#include "core/wallet.h"
#include "core/whole.h"
#include "platform/audio/sound.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/services/clock.h"
#include "platform/storage/save_store.h"

namespace rewards_shops {
namespace {

using core::field_stamina;
namespace keys = core::keys;

/// What the countdown rests at while the pool is full.
constexpr int resting_seconds = 180;

constexpr Vec3 take_off_point{0, 25, 0};
constexpr float picture_scale = 50;
/// Above the bend: the top of a flight's first hop, and the height that its last curve makes for.
constexpr int hop_height = 200;
constexpr int climb_height = 485;

struct FlightStage {
    float scale;
    float duration;
};
// A flight takes 1.4 + 0.2 + 0.2 = 1.8 seconds and shrinks for its last two stretches.
constexpr FlightStage flight_stages[] = {{1.0f, 1.4f}, {0.8f, 0.2f}, {0.6f, 0.2f}};

}  // namespace

// Pointers to members let the same methods serve all four resources. The name also makes the save
// keys for the currency and for what is in the air.
const std::array<Field::Resource, 4> Field::resources{{
    {"Prism", 1, 0, &Field::Prism_Yield, &Field::Prism_Parent, &Field::PrismVector, "reward/prism"},
    {"Potion", 1, 0, &Field::Potion_Yield, &Field::Potion_Parent, &Field::PotionVector,
     "reward/claim"},
    {"Gold", 3000, 1500, &Field::Gold_Yield, &Field::Gold_Parent, &Field::GoldVector,
     "reward/coins"},
    {"Iron", 21, 3, &Field::Iron_Yield, &Field::Iron_Parent, &Field::IronVector, "reward/coin"},
}};

// An unknown name gives null. Such a flight still runs and lands, but pays nothing and plays no
// sound.
const Field::Resource* Field::find_resource(std::string_view name) {
    const auto found = std::ranges::find(resources, name, &Resource::name);
    return found == resources.end() ? nullptr : &*found;
}

void Field::describe(Description<Field> type) {
    CenterMessage::describe(type);
    DECLARE(type, VFX, Tween, Stamina_Label, LeftTime_Label, LeftTime, SpendTime, Prism_Yield,
            Potion_Yield, Gold_Yield, Iron_Yield, Prism_Parent, Potion_Parent, Gold_Parent,
            Iron_Parent, PrismVector, PotionVector, GoldVector, IronVector, Resource_Ins,
            ResourceImage);
    DECLARE(type, Potion_1_Control_1, Potion_1_Control_2, Potion_1_Control_Node2,
            Potion_2_Control_Node1, Potion_2_Control_1, Potion_2_Control_2, Potion_2_Control_Node2,
            Potion_3_Control_Node1, Potion_3_Control_1, Potion_3_Control_2, Potion_3_Control_Node2,
            X_Bound, Y_Bound_Low, Y_Bound_High, X, Y);
    DECLARE(type, Button_Prism, Button_Potion, Button_Gold, Button_Iron, Make_Resource,
            CheckStaminaLeaveTime, CheckStaminaTime, OK_Internet, Send_CenterMassage);
}

void Field::on_start() {
    VFX = find<core::VFX>("VFX");
    show_stamina();
    for (const Resource& resource : resources) {
        // The game was killed while these were in the air.
        pay_out(resource, save().get_or(keys::in_the_air(resource.name), 0));
        (this->*resource.yield_label)->set_text(fmt::format("+{}", yield_of(resource)));
    }
}

// Stamina.

void Field::on_frame() {
    // A full pool has no period running; `produce` begins one when it is about to take a point.
    if (field_stamina.is_full(save())) {
        show_countdown(resting_seconds);
    } else {
        CheckStaminaLeaveTime();
    }
}

void Field::CheckStaminaLeaveTime() {
    const core::StaminaPool::Tick tick = field_stamina.tick(save(), engine().clock().now());
    SpendTime = static_cast<float>(tick.seconds_spent);
    LeftTime = static_cast<float>(tick.seconds_left);
    if (tick.refilled) {
        show_stamina();
    }
    show_countdown(tick.seconds_left);
}

void Field::CheckStaminaTime() {
    save().set(field_stamina.clock, engine().clock().now());
}

void Field::show_stamina() {
    Stamina_Label->set_text(field_stamina.text(save()));
}

void Field::show_countdown(int seconds_left) {
    // Called every frame, so the text is made again only when the second changes.
    if (shown_seconds_ != seconds_left) {
        shown_seconds_ = seconds_left;
        LeftTime_Label->set_text(core::minutes_and_seconds(seconds_left, "m "));
    }
}

bool Field::OK_Internet() {
    return core::has_network(engine());
}

void Field::produce(std::string resource_name) {
    // Has to come before the point is spent, because afterwards the pool is no longer full and no
    // period would start.
    field_stamina.start_period_if_full(save(), engine().clock().now());
    if (!require_network()) {
        return;
    }
    // Asked only once the network is there, so a refusal for want of it costs no stamina.
    if (!core::try_spend(save(), field_stamina.points, 1)) {
        refuse("You Need More Stamina as 1");
        return;
    }
    show_stamina();
    start(Make_Resource(std::move(resource_name)));
}

// Flights.

Routine Field::Make_Resource(std::string ResourceName) {
    bend_path();
    const Resource* const resource = find_resource(ResourceName);
    Object* parent = nullptr;
    if (resource != nullptr) {
        ResourceImage->set_picture(core::icon_picture(ResourceName));
        ResourceImage->object().set_scale(picture_scale);
        Potion_3_Control_Node2->set_position(this->*resource->landing);
        parent = (this->*resource->parent).get();
    }
    const Ref<Object> flyer = Resource_Ins->copy(parent);
    flyer->set_position(take_off_point);
    flyer->show();
    // Listed even when the resource is null, so that `land` finds an entry to erase.
    in_the_air_.push_back(resource);
    if (resource != nullptr) {
        // Saved with the stamina that it cost.
        const platform::Key<int> owed = keys::in_the_air(resource->name);
        // Added to what is owed already: with two flights of 500 in the air the save holds 1000.
        save().set(owed,
                   core::saturated(core::Whole{save().get_or(owed, 0)} + yield_of(*resource)));
    }

    for (const FlightStage& stage : flight_stages) {
        // With very slow frames it reaches the end of its path before these waits are over.
        if (flyer) {
            flyer->set_scale(stage.scale);
        }
        co_await seconds(stage.duration);
    }
    // Reached only when the routine lives to its end. A flight that is cut off is landed by
    // `on_disable` instead, and so is paid once.
    land(resource);
    if (resource != nullptr) {
        platform::play_sound(engine(), {resource->sound});
    }
}

// Lays out three curves: up to the summit, over to the bend, and on to the landing place, which
// `Make_Resource` sets. Summit and bend are each given to two nodes, the end of one curve and the
// start of the next, so that the curves join.
void Field::bend_path() {
    X = random().range(-X_Bound, X_Bound);
    Y = random().range(Y_Bound_Low, Y_Bound_High);
    const auto width = static_cast<float>(X);
    const int top = Y + hop_height;
    const Vec3 summit{X / 2, top, 0};
    const Vec3 bend{X, Y, 0};
    // For X = 90 and Y = 100 the summit is (45, 300), the bend (90, 100), and the last curve's
    // control points are (30, 195) and (60, 390).
    const Vec3 third_of_climb{X / 3, (Y + climb_height) / 3, 0};

    Potion_1_Control_1->set_position({width * 3.5f / 9, top, 0});
    Potion_1_Control_2->set_position({0, top, 0});
    Potion_1_Control_Node2->set_position(summit);
    Potion_2_Control_Node1->set_position(summit);
    Potion_2_Control_1->set_position({X, top, 0});
    Potion_2_Control_2->set_position({width * 4.5f / 9, top, 0});
    Potion_2_Control_Node2->set_position(bend);
    Potion_3_Control_Node1->set_position(bend);
    Potion_3_Control_1->set_position(third_of_climb);
    Potion_3_Control_2->set_position(2.0f * third_of_climb);
}

int Field::yield_of(const Resource& resource) const {
    // With 20 per stage and a base of 5, stage 3 yields 3 * 20 + 5 = 65.
    const core::Whole cleared_stage = save().get(keys::Clear_Normal_Map_Index);
    return core::saturated(cleared_stage * resource.per_stage + resource.base);
}

void Field::land(const Resource* resource) {
    // Flights of one resource are alike in this list, so the first match will do, whichever of
    // them has landed.
    in_the_air_.erase(std::ranges::find(in_the_air_, resource));
    if (resource != nullptr) {
        pay_out(*resource, yield_of(*resource));
    }
    core::report_achievement(engine(), core::achievement::field);
}

void Field::pay_out(const Resource& resource, int amount) {
    core::credit(save(), keys::currency(resource.name), amount);
    const platform::Key<int> owed = keys::in_the_air(resource.name);
    // With 1000 owed and 500 paid, 500 stays noted for the other flight. At zero or below the note
    // is erased, so the next `on_start` has nothing to pay.
    if (const int left = save().get_or(owed, 0) - amount; left > 0) {
        save().set(owed, left);
    } else {
        save().erase(owed.name());
    }
}

void Field::on_disable() {
    CenterMessage::on_disable();
    // Their routines end here, but their stamina is spent.
    while (!in_the_air_.empty()) {
        // Each landing takes one entry out, which ends the loop.
        land(in_the_air_.front());
    }
}

Routine Field::Up_Value(Ref<platform::Label> uilabel, std::string Variable, int Value) {
    constexpr int steps = 10;
    const platform::Key<int> key = keys::currency(Variable);
    // The sum runs on unrounded, so the rounding of single steps does not pile up: adding 5 to 0
    // shows 0, 1, 2, 2, 2, 3, 4, 4, 4, 5.
    auto running = static_cast<float>(save().get(key));
    for (int step = 0; step < steps; ++step) {
        running += static_cast<float>(Value) / steps;
        // Halves go to the even neighbour.
        const int rounded = core::truncated(std::nearbyint(running));
        save().set(key, rounded);
        uilabel->set_text(std::to_string(rounded));
        co_await seconds(0.04f);
    }
}

}  // namespace rewards_shops
