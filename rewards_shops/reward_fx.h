#pragma once

#include <optional>

#include "rewards_shops/vocabulary.h"

namespace platform {
class Camera;
}

namespace rewards_shops {

/// The stage behind the reward overlays, on the persistent object "RewardFX": a camera and the
/// anchors under which the overlays place their effects and models.
class Reward_FX : public Behaviour {
public:
    static void describe(Description<Reward_FX> type);

    Ref<Object> WeaponLevelUP;
    Ref<Object> WeaponGet;
    Ref<platform::Camera> Reward_FX_Camera;
    /// Shown while an overlay uses the stage.
    Ref<Object> Camera_Parent;
    // A box's effects before and after its item appears.
    Ref<Object> Cash_Before;
    Ref<Object> Cash_After;
    Ref<Object> CharacterLevelUP;
    Ref<Object> PetEvolution;

    /// Hangs a copy of a template on an anchor, at the size and turn that it has by itself. It
    /// stands at `position`, or else where the template says.
    Object& place(std::string_view template_path, Object& anchor,
                  std::optional<Vec3> position = {}) const;
    void set_background(Color color);

private:
    void on_start() override;
};

}  // namespace rewards_shops
