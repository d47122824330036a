/*
 * Runs the deck in battle. Set_Dec copies each chosen card's data into arrays indexed by deck
 * position, Set_FX loads the effects, and CardCoolTime starts one Dec_co routine per card. That
 * routine waits, lunges, plays one of three attack forms and rests again, independently of the
 * other cards. The blow itself goes to SkillManager by the name in SkillFunction. A position
 * without an icon counts as empty in the later steps, so Set_Dec has to run first.
 */
#include "combat_skills/card_manager.h"

#include "combat/effects.h"
#include "combat/game_manager.h"
#include "combat_skills/character_icon.h"
#include "combat_skills/skill_manager.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "core/tween.h"
#include "platform/render/image.h"
#include "platform/scene/describe.h"

namespace combat_skills {

using combat::spawn;

namespace {

constexpr int last_cycle = 10000;
/// A cool-down varies by this share either way.
constexpr float shortest_share = 0.8f;
constexpr float longest_share = 1.2f;
/// The seconds of a cool-down that the attack itself stands for.
constexpr float attack_time = 2.9f;

}  // namespace

void CardManager::describe(Description<CardManager> type) {
    DECLARE(type, Parser, StatusManager, GameManager, SkillManager, CharacterIcon_Template,
            CharacterIconInDec, Target, Aim, Base);
    DECLARE(type, CharacterID, Skill_ID, FX_MoveType, FX_ObjectType, CoolTime, SkillFunction);
    DECLARE(type, Skill_FX, FXX, DecFX_Parent, Lean_DecFX_Parent, Blast_Parent, LeanBase, FX_Aim);
    DECLARE(type, Set_Dec, Set_FX, CardCoolTime, Dec_co);
}

void CardManager::on_create() {
    Parser = find<core::Parser>("Parser");
    StatusManager = find<core::StatusManager>("StatusManager");
    // Done here and not in on_start, because SkillManager reads Skill_ID and CharacterIconInDec in
    // its own on_start.
    Set_Dec();
}

void CardManager::on_start() {
    Set_FX();
    CardCoolTime();
}

void CardManager::Set_Dec() {
    for (int position = 0; position < core::deck_size; ++position) {
        const std::string id = save().get(core::keys::deck(position));
        if (id == core::none) {
            // Skipping leaves CharacterIconInDec unset, which is how Set_FX and CardCoolTime
            // recognise an empty position.
            continue;
        }
        const core::Row& character = Parser->character(id);
        auto& icon = spawn(*CharacterIcon_Template, *Target[position]).get<CharacterIcon_Templet>();
        CharacterIconInDec[position] = icon;
        CharacterID[position] = id;
        Skill_ID[position] = character.text("BaseSkill");
        FX_MoveType[position] = character.text("FX_MoveType");
        FX_ObjectType[position] = character.text("FX_ObjectType");
        CoolTime[position] = character.number("CoolTime");
        // Must match a method that SkillManager declares, since strike calls it by this name.
        SkillFunction[position] = "Attack";
        icon.show_character(character);
        icon.SkillIcon->try_set_picture(core::skill_picture(Skill_ID[position]));
    }
}

void CardManager::Set_FX() {
    for (int position = 0; position < core::deck_size; ++position) {
        if (CharacterIconInDec[position]) {
            // A missing effect stops that card alone.
            engine().guard(this, "Set_FX", [&] {
                Skill_FX[position] = engine().load_template("Skill_FX/" + FX_ObjectType[position]);
            });
        }
    }
}

void CardManager::CardCoolTime() {
    for (int position = 0; position < core::deck_size; ++position) {
        if (CharacterIconInDec[position]) {
            // Started by name, so Dec_co has to stay declared in describe.
            start("Dec_co", position);
        }
    }
}

Routine CardManager::Dec_co(int position) {
    const auto cool_time = static_cast<float>(CoolTime.at(position));
    co_await seconds(1);
    // A second spent waiting for the battle to run uses up a cycle too. The bound is inclusive,
    // which makes 10001 passes before the card falls idle.
    for (int cycle = 0; cycle <= last_cycle; ++cycle) {
        if (!GameManager->is_running()) {
            co_await seconds(1);
            continue;
        }
        const float drawn = random().range(shortest_share * cool_time, longest_share * cool_time);
        // With a cool-down of 10 seconds the draw lies between 8 and 12, so the wait is 5.1 to 9.1
        // seconds. The random share keeps cards with equal cool-downs from staying in step.
        co_await seconds(drawn - attack_time);
        OneMoveTween(Target[position], Aim[position], 0.1f);
        co_await seconds(0.5f);
        if (FX_MoveType[position] == "Stand") {
            co_await attack_standing(position);
        } else if (FX_MoveType[position] == "Bullet") {
            co_await attack_with_bullet(position);
        } else if (FX_MoveType[position] == "Blast") {
            co_await attack_with_blast(position);
        }
    }
}

Routine CardManager::attack_standing(int position) {
    FXX[position] = spawn(*Skill_FX[position], *DecFX_Parent[position]);
    co_await seconds(0.4f);
    strike(position);
    co_await seconds(1.6f);
    step_back(position, 0.1f);
}

Routine CardManager::attack_with_bullet(int position) {
    const Ref<Object> anchor = Lean_DecFX_Parent[position];
    // The resting place is noted before the anchor is shown and put back once it is hidden, so
    // that movement during the flight does not carry over to the next attack.
    LeanBase[position] = anchor->position();
    anchor->show();
    FXX[position] = spawn(*Skill_FX[position], *anchor);
    co_await seconds(0.15f);
    strike(position);
    co_await seconds(0.35f);
    anchor->hide();
    anchor->set_position(LeanBase[position]);
    anchor->set_rotation(platform::euler(Vec3{0}));
    step_back(position, 0.2f);
}

Routine CardManager::attack_with_blast(int position) {
    FXX[position] = spawn(*Skill_FX[position], *Blast_Parent[position]);
    // The direction runs from the card's own effect parent, although the effect hangs on
    // Blast_Parent. Setting the world rotation makes the blast face FX_Aim however its parent is
    // turned.
    const Vec3 direction = FX_Aim->world_position() - DecFX_Parent[position]->world_position();
    FXX[position]->set_world_rotation(platform::look_rotation(direction));
    co_await seconds(0.05f);
    strike(position);
    co_await seconds(2.95f);
    step_back(position, 0.2f);
}

void CardManager::strike(int position) {
    SkillManager->call(SkillFunction[position], position);
}

void CardManager::step_back(int position, float time) {
    // FXX holds one copy per position. It is destroyed here before the next round spawns another,
    // because Dec_co awaits the whole attack.
    FXX[position]->destroy();
    OneMoveTween(Target[position], Base[position], time);
}

void CardManager::OneMoveTween(Ref<Object> target, Ref<Object> aim, float time, float) {
    core::slide_to_marker(*target, *aim, time);
}

}  // namespace combat_skills
