/*
 * Keeps one helper object alive across scenes and has it fill skill texts with numbers. A flag
 * held by the engine, outside the scenes, tells a later copy that the first was already kept.
 */
#include "core/global_function.h"

#include "core/keys.h"
#include "core/parser.h"
#include "core/skills.h"
#include "platform/scene/describe.h"

namespace core {
namespace {

/// Outlives the scenes, so that a title loaded again keeps the first.
struct FunctionsKept : platform::System {
    bool kept = false;
};

}  // namespace

void GlobalFunctionZorv::describe(Description<GlobalFunctionZorv> type) {
    DECLARE(type, Parser);
}

void GlobalFunctionZorv::on_start() {
    bool& kept = engine().system<FunctionsKept>().kept;
    if (kept) {
        // A later copy removes itself and leaves before it looks for the tables.
        object().destroy();
        return;
    }
    kept = true;
    object().keep_across_scenes();
    Parser = find<core::Parser>("Parser");
}

std::string GlobalFunctionZorv::SkillDescription(std::string ThisUIText, std::string_view ObjectID,
                                                 std::string_view SkillID) const {
    // Saved steps count from 0, so 9 is the tenth step.
    constexpr int steps_to_end_value = 9;
    const Row& skill = Parser->skill(SkillID);
    const int value = skill_value(skill, save().get(keys::smelting(ObjectID)), steps_to_end_value);
    return with_skill_numbers(std::move(ThisUIText), skill, value);
}

}  // namespace core
