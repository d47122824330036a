#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/center_message.h"
#include "rewards_shops/vocabulary.h"

namespace core {
class Tween;
class VFX;
}  // namespace core

namespace platform {
class Sprite;
}

namespace rewards_shops {

/// The field screen: spends field stamina on resources that fly to the top bar.
class Field : public core::CenterMessage {
public:
    static void describe(Description<Field> type);

    void Button_Prism() { produce("Prism"); }
    void Button_Potion() { produce("Potion"); }
    void Button_Gold() { produce("Gold"); }
    void Button_Iron() { produce("Iron"); }
    /// One flight, credited as it lands or as the player leaves.
    Routine Make_Resource(std::string ResourceName);

    /// Adds the stamina that is due and shows the time to the next point.
    void CheckStaminaLeaveTime();
    /// Starts the period of the next point now.
    void CheckStaminaTime();
    bool OK_Internet();
    /// Raises a saved number by `Value` in ten steps, showing each.
    Routine Up_Value(Ref<platform::Label> uilabel, std::string Variable, int Value);

    Ref<core::VFX> VFX;
    Ref<core::Tween> Tween;

    Ref<platform::Label> Stamina_Label;
    Ref<platform::Label> LeftTime_Label;
    /// Seconds to the next point, and of the period in progress.
    float LeftTime = 0;
    float SpendTime = 0;

    // Of each resource: what a flight brings, where it sets out, and its end as seen from there.
    Ref<platform::Label> Prism_Yield, Potion_Yield, Gold_Yield, Iron_Yield;
    Ref<Object> Prism_Parent, Potion_Parent, Gold_Parent, Iron_Parent;
    Vec3 PrismVector{0}, PotionVector{0}, GoldVector{0}, IronVector{0};

    /// Copied for each flight. It follows the path by itself.
    Ref<Object> Resource_Ins;
    Ref<platform::Sprite> ResourceImage;
    // The path that all resources take: three curves that bend at the random point (X, Y).
    Ref<Object> Potion_1_Control_1, Potion_1_Control_2, Potion_1_Control_Node2;
    Ref<Object> Potion_2_Control_Node1, Potion_2_Control_1, Potion_2_Control_2,
        Potion_2_Control_Node2;
    Ref<Object> Potion_3_Control_Node1, Potion_3_Control_1, Potion_3_Control_2,
        Potion_3_Control_Node2;
    int X_Bound = 0;
    int Y_Bound_Low = 0;
    int Y_Bound_High = 0;
    int X = 0;
    int Y = 0;

private:
    struct Resource {
        std::string_view name;
        /// A flight brings `base`, and `per_stage` times the index of the last cleared stage.
        int base;
        int per_stage;
        Ref<platform::Label> Field::*yield_label;
        Ref<Object> Field::*parent;
        Vec3 Field::*landing;
        const char* sound;
    };
    static const std::array<Resource, 4> resources;
    /// Null for an unknown name.
    static const Resource* find_resource(std::string_view name);

    void on_start() override;
    void on_frame() override;
    void on_disable() override;

    void produce(std::string resource_name);
    void bend_path();
    int yield_of(const Resource& resource) const;
    void land(const Resource* resource);
    void pay_out(const Resource& resource, int amount);
    void show_stamina();
    void show_countdown(int seconds_left);

    std::vector<const Resource*> in_the_air_;
    std::optional<int> shown_seconds_;
};

}  // namespace rewards_shops
