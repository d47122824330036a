#include "core/global_manager.h"

#include "platform/scene/describe.h"

namespace core {
namespace {

/// Outlives the scenes, and so the managers.
struct StartUp : platform::System {
    bool done = false;
};

}  // namespace

void GlobalManager::describe(Description<GlobalManager> type) {
    DECLARE(type, Make_Ob, Make_Global_Ins);
}

void GlobalManager::on_create() {
    StartUp& start_up = engine().system<StartUp>();
    if (!start_up.done) {
        Make_Global_Ins();
    }
    Make_Ob = start_up.done = true;
}

void GlobalManager::Make_Global_Ins() {
    // The tables come first: the others look for them by name as they are created.
    for (const char* name : {"Parser", "StatusManager", "RewardFX", "Reward_Text", "VFX"}) {
        const Object& original = engine().load_template(std::string{"Prefabs/"} + name);
        original.copy_at(Vec3{0}, object().world_rotation()).set_name(name);
    }
}

}  // namespace core
