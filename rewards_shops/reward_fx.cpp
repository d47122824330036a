/*
 * Keeps the reward stage alive across scenes and fills it with copies of templates. Nothing here
 * removes a copy again, so whoever calls `place` has to empty the anchor, as `Reward_Text` does.
 */
#include "rewards_shops/reward_fx.h"

#include "platform/render/camera.h"
#include "platform/scene/describe.h"

namespace rewards_shops {

void Reward_FX::describe(Description<Reward_FX> type) {
    DECLARE(type, WeaponLevelUP, WeaponGet, Reward_FX_Camera, Camera_Parent, Cash_Before,
            Cash_After, CharacterLevelUP, PetEvolution);
}

void Reward_FX::on_start() {
    object().keep_across_scenes();
}

Object& Reward_FX::place(std::string_view template_path, Object& anchor,
                         std::optional<Vec3> position) const {
    const Object& original = engine().load_template(template_path);
    Object& copy = original.copy_at(Vec3{0});
    copy.set_parent_in_place(&anchor);
    // The copy was made at the origin, so it needs a position even when the caller gives none.
    copy.set_position(position.value_or(original.position()));
    return copy;
}

void Reward_FX::set_background(Color color) {
    Reward_FX_Camera->background = color;
}

}  // namespace rewards_shops
