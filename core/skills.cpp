/*
 * Works out the numbers of a skill and puts them into its description. `skill_value` gives the raw
 * per-mille figure for a level, and `with_skill_numbers` turns such raw figures into readable text
 * through the helpers above it.
 */
#include "core/skills.h"

#include <algorithm>
#include <array>

#include "core/formats.h"
#include "core/keys.h"
#include "core/table.h"
#include "core/whole.h"

namespace core {
namespace {

// The search resumes after the inserted text, so a filling that contains the mark cannot trap the
// loop. The mark itself must not be empty.
void replace_all(std::string& text, std::string_view mark, const std::string& filling) {
    for (auto at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + filling.size())) {
        text.replace(at, mark.size(), filling);
    }
}

// Dividing as a float keeps the tenth: 125 becomes 12.5.
std::string as_per_cent(int per_mille) {
    return short_decimal(static_cast<float>(per_mille) / 10);
}

std::string as_seconds(int hundredths) {
    return short_decimal(static_cast<float>(hundredths) / 100);
}

}  // namespace

int skill_value(const Row& skill, int level, int steps) {
    const Whole start = skill.number("Result_Value_Start");
    const Whole end = skill.number("Result_Value_End");
    // Linear, with the product taken before the division to keep small slopes. From 100 to 200 in
    // 10 steps, level 4 gives 100 + 3 * 100 / 10 = 130. Nothing stops the line at the end value,
    // so level 21 gives 300; `steps` must not be 0.
    return saturated(start + (Whole{level} - 1) * (end - start) / steps);
}

int shown_skill_level(const platform::SaveStore& save, std::string_view owner_id) {
    // The prefix of the ID picks the source. Upgrade steps count from 0, so step 0 shows as level
    // 1.
    return owner_id.starts_with("Ch") ? save.get(keys::skill_level(owner_id))
                                      : saturated(Whole{save.get(keys::smelting(owner_id))} + 1);
}

std::string with_skill_numbers(std::string description, const Row& skill, int value) {
    replace_all(description, "^^^", as_per_cent(value));
    replace_all(description, "$$$", as_per_cent(skill.number("Value_Condition_Value")));
    replace_all(description, "@@@", as_seconds(skill.number("Skill_Result_Time")));
    replace_all(description, "###", as_per_cent(skill.number("Condition_Probability")));
    return description;
}

int skill_color_index(std::string_view result) {
    // Any other result takes the entry after these.
    static constexpr std::array<std::string_view, 13> results{"PC_MaxHP_Time_Result",
                                                              "PC_Attack_Time_Result",
                                                              "WeaponSpeed_Time_Result",
                                                              "Hero_Attack_Time_Result",
                                                              "PotionHeal_Time_Result",
                                                              "Accuracy_Time_Result",
                                                              "GoldPerTap_Time_Result",
                                                              "DamageReduce_Time_Result",
                                                              "DamageIncrease_Time_Result",
                                                              "PC_CurHP_Trigger_Result",
                                                              "CancelEnemyAttack_Trigger_Result",
                                                              "Damage_Trigger_Result",
                                                              "DamagePercent_Trigger_Result"};
    // A result that is not found gives the distance to the end, 13. The order of the list is
    // therefore part of the result: moving an entry changes the colour index of others.
    return static_cast<int>(std::ranges::find(results, result) - results.begin());
}

}  // namespace core
