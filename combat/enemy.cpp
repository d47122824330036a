/*
 * Builds the line-up of a stage and brings its monsters on one at a time. `Set_Monster` fills the
 * per-slot arrays once at the start, from the map row of the current game mode. `ChoiceEnemy` then
 * takes the slot from `Stage`, sets up the figures and finally the looks, either a model or a flat
 * sprite. Slots count from 1; slot 0 of `CharacterID` and `Type_1` holds a copy of the entry for
 * the monster now fighting.
 */
#include "combat/enemy.h"

#include <fmt/format.h>

#include "combat/effects.h"
#include "combat/game_manager.h"
#include "combat/infinity_attack.h"
#include "combat/main_ui.h"
#include "combat/rules.h"
#include "combat/stage.h"
#include "combat_skills/skill_manager.h"
#include "combat_skills/taming.h"
#include "combat_skills/weapon_manager.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "core/tween.h"
#include "core/vfx.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/storage/save_store.h"
#include "rewards_shops/reward_text.h"

namespace combat {
namespace {

/// Whatever the monster's own row says, this slot holds a model; in the daily dungeon it never
/// does.
constexpr int model_slot = 4;
constexpr Vec3 ordinary_model_position{0, -100, -2000};

}  // namespace

void Enemy_New::describe(Description<Enemy_New> type) {
    DECLARE(type, Parser, StatusManager, Reward_Text, Stage, GameManager, Enemy_Image, Tween,
            MainUI, VFX, WeaponManager, StageCamera, Taming, SkillManager, InfinityAttack);

    DECLARE(type, monsterstats, monsterrage, EnemyOrder, Live, Enemy_3D, CharacterIndex,
            CharacterID, Type_1, Scale, ScaleFactor, Model_Parent, Enemy_Boss_3D_Scale,
            MonsterCount_Label, Arrival_FX, Boss_Music, Enemy);
    DECLARE(type, Set_Monster, ChoiceEnemy, MakeEnemy_Status);

    DECLARE(type, SpendCoolTime, BiggerTime, BiggerSize, ShakeTime, EnemyAttackDisPlay,
            Enemy_AttackReady, EnemyAttack_T, EnemyAttackBar, Did_Skill, SkillOn,
            EnemyAttackBarTime, BossLimitTime, Strike_Sound, Heal_Sound);
    DECLARE(type, Cal_BossLimiteTime, Attack_PC_Co, Attack_PC, BeBig_EnemySize, ShakeCamara);

    DECLARE(type, Aim_1, Aim_2, DamageTweenTime, CoinEmit_Parent, Coin_Emit, Critical_Threshold);
    DECLARE(type, ButtonOnDamage);

    DECLARE(type, audiosource, MonsterDead, Death_FX, BossDead_FX, BossDead_Window, BossGet, Star,
            BossReMatchCount);
    DECLARE(type, EnemyDead, AfterBossDead, Choice_Boss_Dead, BossDead, Choice_Boss_Live,
            BossRevival_co, BossRun_co, Button_BossGet, RageMode_Start, RadgeMode_End);
}

void Enemy_New::on_create() {
    // These services are found by name here because `on_start` already needs `Parser` to build the
    // line-up.
    Parser = find<core::Parser>("Parser");
    StatusManager = find<core::StatusManager>("StatusManager");
    Reward_Text = find<rewards_shops::Reward_Text>("Reward_Text");
}

void Enemy_New::on_start() {
    Set_Monster();
}

void Enemy_New::Set_Monster() {
    const std::optional<core::GameMode> mode = core::named_mode(save());
    if (!mode) {
        fail("the game mode \"{}\" has no monsters", save().get(core::keys::GameMode));
    }
    const core::Row& map = core::current_map_row(*Parser);
    // A floor borrows its ordinary monsters from a story stage.
    const core::Row& ordinary =
        mode == core::GameMode::Tower ? Parser->Map_List[map.number("MonsterRefer")] : map;

    // The boss comes from the map itself even on a floor, where only the ordinary monsters are
    // borrowed. Slot 0 is left alone until `MakeEnemy_Status` fills it.
    for (int slot = 1; slot <= boss_slot; ++slot) {
        CharacterID[slot] = slot == boss_slot ? map.text("BossMonster")
                                              : ordinary.text("TreshMon" + std::to_string(slot));
        const core::Row& monster = Parser->character(CharacterID[slot]);
        CharacterIndex[slot] = monster.index();
        Enemy_3D[slot] = slot == model_slot ? mode != core::GameMode::DailyDungeon
                                            : monster.text("AssetType") == "3D";
        Scale[slot] = monster.number("Scale");
        Type_1[slot] = monster.text("CounterType");
    }
}

void Enemy_New::ChoiceEnemy() {
    const int slot = Stage->EnemyOrder;
    if (slot < 1 || slot > boss_slot) {
        fail("the line-up has no slot {}", slot);
    }
    // Stored only after the range check, because `MakeEnemy_Status` and `MakeEnemy_Asset` use it
    // to index the arrays.
    EnemyOrder = slot;
    MainUI->MonsterCountInStage->set_text(fmt::format("{} / {}", slot, Stage->EnemyCountInStage));
    MainUI->MonsterName->set_term(core::name_term(CharacterID[slot]));
    // A swell that outlived its monster would shrink the next one.
    stop("BeBig_EnemySize");
    // Also undoes the scale of the previous sprite monster, since a model monster does not set one
    // of its own.
    Enemy_Image->set_scale(1);

    // The last monster of the stage is the boss: with a count of 5, slots 1 to 4 are ordinary and
    // slot 5 is the boss.
    const bool boss = slot == Stage->EnemyCountInStage;
    MakeEnemy_Status(boss);
    MakeEnemy_Asset(CharacterID[slot], Enemy_3D[slot], boss);
}

// The order matters: the base figures of a boss or an ordinary monster are chosen first, the final
// ones are made next, and only then can the current health start at the final maximum.
void Enemy_New::MakeEnemy_Status(bool boss) {
    CharacterID[0] = CharacterID.at(EnemyOrder);
    if (boss) {
        StatusManager->Set_BossToEnemy();
    } else {
        StatusManager->Set_TreshToEnemy();
    }
    StatusManager->Make_Enemy_FinalStatus();
    StatusManager->Enemy_Current_HP = StatusManager->EnemyMaxHP_Final;
    Type_1[0] = Type_1.at(EnemyOrder);
}

void Enemy_New::MakeEnemy_Asset(const std::string& id, bool model, bool boss) {
    engine().release_unused_assets();
    Sprite& sprite = Enemy_Image->get<Sprite>();
    if (model) {
        Enemy = engine().load_template("Character_Model/" + id).copy(Model_Parent.get());
        Enemy->set_position(boss ? Vec3{0} : ordinary_model_position);
        if (boss) {
            // Multiplies the scale that the template came with, so differences in size between
            // boss models are kept.
            Enemy->set_scale(Enemy->scale() * Enemy_Boss_3D_Scale);
        }
        // A talk, a blink and a rematch all show the sprite, which must not be the last monster.
        sprite.picture = {};
    } else {
        ScaleFactor = static_cast<float>(Scale.at(EnemyOrder));
        Enemy_Image->set_scale({ScaleFactor, ScaleFactor, 1});
        sprite.try_set_picture(core::body_picture(id));
    }

    // The monster count gives way to the time limit when the boss arrives, together with its text
    // and music.
    MonsterCount_Label->set_shown(!boss);
    if (boss) {
        MainUI->BossLimitTime_Label->show();
        Tween->start("BossTextTween");
        GameManager->change_music(Boss_Music);
    }
    replay(*Arrival_FX);
    Model_Parent->set_shown(model);
    Enemy_Image->set_shown(!model);
    // Set last, when the figures and the looks of the new monster are both in place.
    Live = true;
}

// Meant for a monster with a model. `Enemy` is the copy made in `MakeEnemy_Asset`, and a sprite
// monster leaves it as it was.
void Enemy_New::animate_model(std::string_view trigger) {
    Enemy->get<platform::Animator>().set_trigger(trigger);
}

}  // namespace combat
