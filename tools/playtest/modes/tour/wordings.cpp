/*
 * Works out what else a label could show from what it shows now, and hands back each candidate as
 * a term with its text in the language in use. A label with a term is judged by the form of that
 * term: a line of talk, a member of a numbered family, or the head of a hand-kept list. A longer
 * text without a term is matched against the skill descriptions. Whatever fits none of these gets
 * an empty list.
 */
#include "playtest/modes/tour/wordings.h"

#include <algorithm>

#include "core/items.h"
#include "core/parser.h"
#include "core/skills.h"
#include "platform/render/label.h"
#include "platform/resources/localisation.h"

namespace playtest::tour {
namespace {

using platform::Localisation;
using Skills = std::vector<const core::Row*>;

/// No numbered family of terms goes beyond the last wild pet's.
constexpr int highest_number = 3012;

/// Terms that take turns in one label. The tour brings about the first of each list.
const std::vector<std::vector<std::string>> alternatives{
    {"NormalAttack", "BigDamage", "Heal"},
    {"Miss", "DefenseWeapon", "DefenseHeroesAttack"},
    {"Backup_Missing", "Backup_Unusable"},
    {"Save_Damaged", "Save_WriteFailed", "Save_CloudFault"},
    {"NewStage_StoryFinished", "NewStage_TowerFinished"},
    {"BattleStart!", "The pet cancel monster's attack", "No Ammo. Change Weapon",
     "All weapons are spent", "EvadeEnemyAttack", "Not Enough Potion"},
    {"You need to connect network",
     "NotEnoughGold",
     "NotEnoughIron",
     "NotEnoughPrism",
     "Box_Unavailable",
     "DailyReward_Desctiption",
     "NeedClearStage1",
     "NeedClearStage5",
     "NeedClearStage10",
     "NeedClearStage15",
     "NeedClearStage20",
     "NeedClearStage35",
     "Challenge Infinity Tower",
     "CanEnterDaily",
     "RecoveryStoryStamina",
     "RecoveryTowerStamina",
     "AlreadyMaxLevel",
     "Get Same Card More",
     "First Page",
     "Last Page",
     "You Need More Stamina as 1",
     "Gamble_BetTooHigh"},
};

/// The skills of the weapons, those of the pets and those of the heroes.
std::vector<Skills> skills_by_owner(const core::Parser& tables) {
    const auto named_in = [&](const core::Table& owners, const std::vector<const char*>& columns) {
        Skills skills;
        for (const core::Row& owner : owners) {
            for (const char* column : columns) {
                if (owner.text(column) != core::none) {
                    skills.push_back(&tables.skill(owner.text(column)));
                }
            }
        }
        // Sorts by address, which is enough to bring equal pointers side by side, as std::unique
        // needs. A skill that two owners share is then listed once.
        std::ranges::sort(skills);
        skills.erase(std::unique(skills.begin(), skills.end()), skills.end());
        return skills;
    };
    return {named_in(tables.Weapon_Base_List, {"Skill_ID"}),
            named_in(tables.Pet_Base, {"ActiveSkill", "PassiveSkill"}),
            named_in(tables.Character_Base_List, {"BaseSkill"})};
}

// Makes a filled-in description and its pattern comparable: "Hits for 12.5%" and "Hits for #%"
// both become "Hits for %".
std::string without_figures(std::string text) {
    std::erase_if(text, [](char letter) {
        return std::string_view{"0123456789.#^@"}.find(letter) != std::string_view::npos;
    });
    return text;
}

/// A description has had its figures filled in, and so no longer tells its term.
std::vector<Wording> skill_descriptions_like(const std::string& text, const core::Parser& tables,
                                             const Localisation& words) {
    const std::string sought = without_figures(text);
    std::vector<Wording> found;
    for (const Skills& skills : skills_by_owner(tables)) {
        std::vector<Wording> wordings;
        bool is_among = false;
        for (const core::Row* skill : skills) {
            const std::string term = core::description_term(skill->text("SkillID"));
            // Compares the text as it stands before any numbers go in. The loop does not stop at a
            // match, because the whole group is wanted: the skill of one weapon brings those of
            // all weapons.
            is_among = is_among || without_figures(words.text(term)) == sought;
            wordings.push_back({term, core::with_skill_numbers(words.text(term), *skill,
                                                               skill->number("Result_Value_End"))});
        }
        if (is_among) {
            found.insert(found.end(), wordings.begin(), wordings.end());
        }
    }
    return found;
}

std::vector<Wording> talks(const core::Parser& tables, const Localisation& words) {
    std::vector<Wording> wordings;
    for (const core::Row& line : tables.Conversation_List) {
        const std::string term = "_" + line.text("ID");
        wordings.push_back({term, words.text(term)});
    }
    return wordings;
}

/// "_Tip_1", "_Tip_2" and so on, for "_Tip_7".
std::vector<Wording> numbered_like(const std::string& term, const Localisation& words) {
    // In "_Tip_7" the last character that is no digit is at index 4, so the stem is the first
    // five, "_Tip_". A term without a number at its end is its own stem, and the loop below does
    // not run.
    const std::string stem = term.substr(0, term.find_last_not_of("0123456789") + 1);
    std::vector<Wording> wordings;
    for (int number = 0; stem != term && number <= highest_number; ++number) {
        if (const std::string sibling = stem + std::to_string(number); words.has(sibling)) {
            wordings.push_back({sibling, words.text(sibling)});
        }
    }
    return wordings;
}

std::vector<Wording> alternatives_to(const std::string& term, const Localisation& words) {
    std::vector<Wording> wordings;
    for (const auto& terms : alternatives) {
        // Just the head of a list is a key: "NormalAttack" yields all three of its list, itself
        // included, while "Heal" yields nothing.
        if (terms.front() == term) {
            for (const std::string& other : terms) {
                wordings.push_back({other, words.text(other)});
            }
        }
    }
    return wordings;
}

}  // namespace

std::vector<Wording> wordings_like(const platform::Label& label) {
    constexpr std::size_t shortest_description = 16;

    const Localisation& words = label.engine().localisation();
    // The object named Parser must exist whatever the label is, as it is fetched before the term
    // is looked at.
    const auto& tables = label.engine().find("Parser")->get<core::Parser>();
    const std::string& term = label.term();
    // A shorter text without a term falls through to alternatives_to, where an empty term matches
    // no list.
    if (term.empty() && label.text().size() >= shortest_description) {
        return skill_descriptions_like(label.text(), tables, words);
    }
    // Has to be asked before the test for a leading underscore, which these terms would pass as
    // well.
    if (term.starts_with("_Talk_")) {
        return talks(tables, words);
    }
    return term.starts_with('_') ? numbered_like(term, words) : alternatives_to(term, words);
}

}  // namespace playtest::tour
