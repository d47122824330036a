/*
 * Checks weapon pace, the weapon bar, the greatsword, projectiles and the taming of pets by
 * playing battles through touches and presses. ArmedBattle starts a battle with a chosen weapon
 * and counts a hit as one use spent anywhere on the bar, so the count stays right when the bar
 * changes weapon by itself. TamingBattle builds on it and moves on to the monster with a pet. Its
 * steps keep a fixed order: meet the pet, kill the monster, stop the marker, then close the
 * result, after which the next monster arrives.
 */
#include "combat/rules.h"
#include "combat_skills/bullet_move.h"
#include "combat_skills/skill_manager.h"
#include "combat_skills/taming.h"
#include "combat_skills/two_hands_sword.h"
#include "combat_skills/weapon_anim.h"
#include "combat_skills/weapon_icon.h"
#include "combat_skills/weapon_manager.h"
#include "core/scenes.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/physics/solid.h"
#include "platform/render/image.h"
#include "support/battle.h"

namespace test {
namespace {

using namespace combat_skills;

constexpr playtest::Point field{360, 600};

/// A battle with that weapon in hand. A new save's bar holds rows 4 to 0, in that order.
class ArmedBattle : public Battle {
public:
    using Battle::Battle;

    // Ownership and equipment are saved before the battle loads, since the bar is built from them.
    // The weapon's skill gets a chance of 0, so that it cannot change the pace being measured;
    // changing weapon brings in the new skill with its own chance.
    void begin(int row = 4) {
        const std::string id = "Weapon_" + std::to_string(row);
        set(keys::owned(id), 1);
        set(keys::Weapon_Equip, id);
        choose_stage(3);
        Battle::begin();
        wait(0.5);
        calm_monsters();
        find<SkillManager>().Condition_Probability[0] = 0;
        toughen_monster();
    }

    // A kill during a count would bring on the next monster and disturb the pace.
    void toughen_monster() { figures().Enemy_Current_HP = 100'000'000; }

    // Sums all icons, as a spent weapon may be swapped for another during the wait. Refilling an
    // icon in that time would spoil the count.
    int hits_within(double seconds) {
        const auto uses_left = [this] {
            int total = 0;
            for (const auto& icon : bar().WeaponIcon) {
                total += icon->CurAmmo;
            }
            return total;
        };
        const int before = uses_left();
        wait(seconds);
        return before - uses_left();
    }

    int hits_while_held(double seconds) {
        down(field);
        const int hits = hits_within(seconds);
        up();
        return hits;
    }

    WeaponManager& bar() const { return find<WeaponManager>(); }
    // The reference lets a test set the uses left. On a new save's bar, position p holds row 4 -
    // p, so position 1 is row 3.
    int& uses(int position) const { return bar().WeaponIcon.at(position)->CurAmmo; }
    std::string model() const { return bar().Weapon_Ob->name(); }
};

TEST(Weapons, EachHitsAtItsTablesPaceWithASound) {
    for (int row = 0; row <= 20; ++row) {
        SCOPED_TRACE(row);
        ArmedBattle game;
        game.begin(row);
        game.tap(field);
        EXPECT_EQ(game.hits_within(2), 1);

        // Models without a Weapon_Anim give null here and take their sound from TwoHandsSword_Ani
        // instead.
        const auto* plain = game.bar().Weapon_Ob->find_downward<Weapon_Anim>();
        const auto sound =
            plain ? plain->Attack_1Sound : game.find<TwoHandsSword_Ani>().AttackSound;
        // AniSpeed is the milliseconds from hit to hit: 500 would give 10,000 / 500 = 20 hits in
        // 10 s.
        const double expected = 10'000.0 / game.tables().Weapon_Base_List[row].number("AniSpeed");
        const int hits = game.hits_while_held(10);
        EXPECT_NEAR(hits, expected, 2);
        EXPECT_GT(game.engine().system<platform::Audio>().times_played(sound), hits - 1);
    }
}

TEST(Weapons, ASpeedSkillQuickensTheSwingsAndAutoAttackNeedsNoFinger) {
    for (const auto& [row, hits] : {std::pair{3, 20}, {16, 16}}) {
        ArmedBattle game;
        game.begin(row);
        game.figures().WeaponSpeed_Buff_RateNuber = 1000;
        game.manager().Input_AutoAttack();
        EXPECT_NEAR(game.hits_within(6), hits, 3) << row;
        game.manager().pause();
        game.wait(1);
        EXPECT_EQ(game.hits_within(2), 0) << row;
    }
}

TEST(Weapons, PistolsTakeTurnsAndFlashTheirOwnMuzzles) {
    ArmedBattle game;
    game.begin(12);
    const auto& pistols = game.find<Weapon_Anim>();
    for (const bool second : {true, false, true}) {
        game.tap(field);
        game.wait_until([&] { return pistols.muzzle->is_shown() || pistols.muzzle_2->is_shown(); });
        EXPECT_EQ(pistols.muzzle_2->is_shown(), second);
        // The flash has to go out first, or the next wait would end at once on the old one.
        game.wait(0.5);
    }
}

TEST(Weapons, AReloadRepeatsUntilAnotherCommand) {
    ArmedBattle game;
    game.begin();
    game.call("Weapon_Anim.Input_Reload");
    game.wait(2);
    // The command is given once: the reload goes on by itself, and its sound is heard three times
    // in 2 s.
    EXPECT_EQ(game.engine().system<platform::Audio>().times_played({"weapon/reload"}), 3);
    EXPECT_GT(game.hits_while_held(2), 0);
}

TEST(Weapons, ALoweredWeaponStaysDownUntilItIsReadied) {
    ArmedBattle game;
    game.begin();
    game.call("Weapon_Anim.Input_Hide");
    game.wait(2);
    EXPECT_EQ(game.bar().weaponaction, WeaponAction::Hide);
    game.call("Weapon_Anim.Input_Ready");
    game.frame();
    EXPECT_TRUE(game.find<Weapon_Anim>().animation->is_playing("ready"));
    game.call("Weapon_Anim.Input_Attack");
    EXPECT_EQ(game.hits_within(2), 1);
}

TEST(WeaponBar, ArrowsTapsAndDragsChangeTheModelFiguresAndSkill) {
    ArmedBattle game;
    game.begin();
    const auto expect_in_hand = [&](int row) {
        game.wait(1.5);
        EXPECT_EQ(game.model(), "Weapon_" + std::to_string(row) + "(Clone)");
        EXPECT_EQ(game.figures().AniSpeed, game.tables().Weapon_Base_List[row].number("AniSpeed"));
        EXPECT_EQ(game.find<SkillManager>().SkillID[0], "Skill_" + std::to_string(row));
        EXPECT_TRUE(game.shows("_Weapon_" + std::to_string(row)));
    };
    // Row 4 lies at the left end, so the left arrow changes nothing.
    game.press("WeaponManager.Button_Left");
    expect_in_hand(4);
    game.press("WeaponManager.Button_Right");
    expect_in_hand(3);
    game.tap(game.point_of(game.bar().WeaponIcon[2]->object()));
    expect_in_hand(2);

    auto& skills = game.find<SkillManager>();
    // A roll of 1 makes the weapon's speed skill fire, so that the drag to the next weapon has a
    // raise to take away.
    game.rolls({1});
    skills.Check_Trigger("WeaponAttack");
    ASSERT_GT(game.figures().WeaponSpeed_Buff_RateNuber, 0);
    // Asked for only now, because the bar has scrolled and its icons have moved.
    const playtest::Point middle = game.point_of(game.bar().WeaponIcon[2]->object());
    game.drag(middle, middle + playtest::Point{-100, 0}, 1);
    EXPECT_EQ(game.figures().WeaponSpeed_Buff_RateNuber, 0);
    expect_in_hand(1);
}

TEST(WeaponBar, WithNoOwnedWeaponEquippedTheStartScrollsNowhere) {
    Battle game;
    // This save does not own the weapon, so the bar starts at index 0 and one step right reaches
    // index 1, which is row 3.
    game.set(keys::Weapon_Equip, "Weapon_10");
    game.choose_stage(3);
    game.load(core::scenes::combat);
    game.call("WeaponManager.Button_Right");
    game.wait(1);
    EXPECT_EQ(game.find<WeaponManager>().CurrentWeaponIndex, 1);
    EXPECT_TRUE(game.shows("_Weapon_3"));
}

TEST(WeaponBar, ASpentWeaponIsLeftForTheNearestWithUses) {
    struct Case {
        std::array<int, 5> uses;
        int from, to;
    };
    for (const int fps : {30, 144}) {
        // Nearest is counted in positions, and a tie goes to the higher one. From 2, both
        // neighbours have uses and 3 is taken; with 3 empty, 1 at distance 1 beats 4 at distance
        // 2; with both neighbours empty, 4 is taken before 0.
        for (const auto& [uses, from, to] : {Case{{9, 9, 1, 9, 9}, 2, 3},
                                             {{9, 9, 1, 0, 9}, 2, 1},
                                             {{9, 0, 1, 0, 9}, 2, 4},
                                             {{9, 0, 0, 0, 1}, 4, 0}}) {
            SCOPED_TRACE(testing::Message{} << from << " to " << to << " at " << fps);
            ArmedBattle game{{.fps = fps}};
            game.begin(4 - from);
            for (int position = 0; position < 5; ++position) {
                game.uses(position) = uses[position];
            }
            game.down(field);
            game.wait_until([&] { return game.shows("No Ammo. Change Weapon"); }, 1);
            EXPECT_GT(game.hits_within(2), 0);
            EXPECT_EQ(game.bar().ActiveWeaponIndex, to);
            EXPECT_EQ(game.uses(from), 0);
            EXPECT_LT(game.bar().WeaponIcon[from]->WeaponImage->color.r, 0.3f);
        }
    }
}

TEST(WeaponBar, WithAllSpentThePlayerIsToldOnceAndOnlyTheWeaponRests) {
    for (const int row : {4, 16}) {
        SCOPED_TRACE(row);
        ArmedBattle game;
        // A card in the deck gives the battle an attacker that goes on when the weapons cannot.
        game.set(keys::deck(0), "Character_0");
        game.begin(row);
        for (const auto& icon : game.bar().WeaponIcon) {
            icon->CurAmmo = 0;
        }
        // Two uses are left on the whole bar, in the weapon at position 0 that is in hand, so two
        // hits spend everything.
        game.uses(0) = 2;
        game.wait_until([&] { return !game.shows("BattleStart!"); });
        game.wait(1);
        game.manager().Input_AutoAttack();
        EXPECT_EQ(game.hits_while_held(2), 2);
        EXPECT_TRUE(game.shows("All weapons are spent"));

        const int card_damage = game.manager().Card_DamageTotal;
        game.press("WeaponManager.Button_Right");
        EXPECT_EQ(game.hits_while_held(10), 0);
        // Ten more seconds of holding must not bring the message back.
        EXPECT_FALSE(game.shows("All weapons are spent"));
        EXPECT_GT(game.manager().Card_DamageTotal, card_damage);
    }
}

TEST(WeaponBar, MarksTheCounteringWeaponsInTheTowerAlone) {
    for (const std::string mode : {"Tower", "Story"}) {
        ArmedBattle game;
        game.set(keys::GameMode, mode);
        game.begin();
        int marked = 0;
        for (const auto& icon : game.bar().WeaponIcon) {
            const core::Row& weapon =
                game.tables().Weapon_Base_List[icon->WeaponIconCombatScene_WeaponIndex];
            if (icon->WeaponIcon_CounterText->is_shown()) {
                EXPECT_EQ(weapon.text("CounterType"), game.enemy().Type_1[0]);
                ++marked;
            }
        }
        // The count keeps the loop from passing when no icon is marked in the Tower.
        EXPECT_EQ(marked > 0, mode == "Tower");
    }
}

TEST(Greatsword, QueuesOneBlowAndSkipsTheWindUpWhileRecovering) {
    ArmedBattle game;
    game.begin(16);
    auto& sword = game.find<TwoHandsSword_Ani>();
    game.tap(field);
    EXPECT_EQ(sword.PS, PlayerStats::Ready);
    game.wait_until([&] { return sword.PS == PlayerStats::Impact; });
    // Three taps during the impact leave only one blow waiting.
    for (int tap = 0; tap < 3; ++tap) {
        game.tap(field);
    }
    game.wait_until([&] { return sword.PS == PlayerStats::End; });
    EXPECT_EQ(game.uses(0), 148);
    game.tap(field);
    // The use is gone straight after the tap, with no wait between: from End the sword strikes
    // without a new wind-up.
    EXPECT_EQ(game.uses(0), 147);
    game.wait_until([&] { return sword.PS == PlayerStats::Idle; });
}

TEST(Projectile, HurtsOnlyTheMonsterThatItTouchesAndAloneBringsPhysicsIntoABattle) {
    ArmedBattle game;
    game.begin();
    EXPECT_FALSE(game.engine().system<platform::Physics>().is_simulating());

    Object& start = game.object("BulletStartPosition");
    const auto shoot = [&](float aside) {
        Object& projectile = game.engine().load_template("Prefabs/Projectile").copy(&start);
        projectile.set_position({aside, 0, 0});
        projectile.get<BulletMove>().Damage = 12.9f;
        return Ref<Object>{projectile};
    };
    const Ref<Object> hit = shoot(0);
    const Ref<Object> stray = shoot(300);
    // The obstacle stands in the stray shot's path, in the same coordinates as the shots. The shot
    // has to survive it and get as far as the monster's height.
    Object& obstacle = start.add_child("Obstacle");
    obstacle.set_position({300, 200, 0});
    obstacle.set_scale(100);
    obstacle.add<platform::Solid>();

    const int before = game.figures().Enemy_Current_HP;
    game.wait(0.5);
    EXPECT_TRUE(hit);
    game.wait(0.5);
    EXPECT_FALSE(hit);
    // Damage of 12.9 loses its fraction and takes 12.
    EXPECT_EQ(before - game.figures().Enemy_Current_HP, 12);
    ASSERT_TRUE(stray);
    EXPECT_NEAR(stray->world_position().y, game.object("Enemy").world_position().y, 1);
    game.wait(4.1);
    EXPECT_FALSE(stray);
}

/// Its stage has the first pet in slot 6.
class TamingBattle : public ArmedBattle {
public:
    using ArmedBattle::ArmedBattle;

    void meet_pet(int row = 4) {
        begin(row);
        skip_to(6);
    }

    void stop_marker_at(float x) {
        EXPECT_NEAR(wait_until([this] { return can_press("Taming.CheckTiming"); }), 3.5, 0.15);
        // The sweep moves the marker as frames run, so it is placed right before the press that
        // stops it.
        find<Taming>().Point->set_position({x, 0, 0});
        press("Taming.CheckTiming");
    }

    // The argument must match how the marker was stopped, since it picks the buttons that are
    // pressed.
    void finish(bool caught) {
        press(caught ? "Taming.Input_S" : "Taming.Input_F");
        wait(0.5);
        const char* close = caught ? "Taming.Close_Sucsuss" : "Taming.Close_Fail";
        press(close);
        EXPECT_FALSE(can_press(close)) << "a second tap would bring on a monster too many";
        wait(1.5);
    }
};

TEST(Taming, OnlyAStopInsideTheWindowCatchesAndOnlyAFirstCatchEquips) {
    // Both ends of the window lie outside it: 260 and 460 miss, 260.5 and 459.5 catch.
    for (const auto& [x, owned, caught] :
         {std::tuple{260.0f, 0, false}, {460.0f, 0, false}, {260.5f, 0, true}, {459.5f, 3, true}}) {
        SCOPED_TRACE(x);
        TamingBattle game;
        game.set(keys::Pet_Equip, "Pet_5");
        game.set(keys::owned("Pet_0"), owned);
        game.meet_pet();
        const int gold = game.manager().GetGoldInStage;
        game.kill();
        EXPECT_THAT(game.controls(), testing::IsEmpty());
        game.stop_marker_at(x);
        game.finish(caught);
        EXPECT_EQ(game.manager().GetGoldInStage - gold, 2 * combat::kill_gold(3)) << "paid once";

        // A pet owned already is counted up, but is neither equipped nor marked as new.
        const bool first = caught && owned == 0;
        EXPECT_EQ(game.saved(keys::owned("Pet_0")), owned + caught);
        EXPECT_EQ(game.saved(keys::TimingCountPet_BestRecord), caught);
        EXPECT_EQ(game.saved(keys::Pet_Equip), first ? "Pet_0" : "Pet_5");
        EXPECT_EQ(game.saved(keys::Get_NewPet), first);
        EXPECT_EQ(game.enemy().EnemyOrder, 7);
        EXPECT_EQ(game.model(), "Weapon_4(Clone)");
    }
}

TEST(Taming, AlwaysHandsBackABattleInWhichThePlayerCanAttack) {
    for (const std::string twist : {"spent", "in hand", "last use in hand", "absent",
                                    "absent, last weapon in hand", "buttons off", "greatsword"}) {
        SCOPED_TRACE(twist);
        TamingBattle game;
        game.set(keys::owned("Weapon_0"), twist.starts_with("absent") ? 0 : 1);
        // The longer ending is tested first, because "absent, last weapon in hand" also ends with
        // "in hand" and would pick row 0, which must stay unowned in that case.
        game.meet_pet(twist == "greatsword"               ? 16
                      : twist.ends_with("weapon in hand") ? 1
                      : twist.ends_with("in hand")        ? 0
                                                          : 4);
        if (twist == "spent" || twist == "last use in hand") {
            game.uses(4) = twist == "spent" ? 0 : 1;
        } else if (twist == "buttons off") {
            game.manager().onbutton = combat::OnButton::Off;
        }
        game.kill();
        game.stop_marker_at(360);
        game.finish(true);
        for (const auto& icon : game.bar().WeaponIcon) {
            EXPECT_GE(icon->CurAmmo, 0) << "the throw of a spent flask costs it nothing more";
        }
        // The next monster has its own hit points and could die during the count.
        game.toughen_monster();
        EXPECT_TRUE(game.manager().is_running());
        EXPECT_GT(game.hits_while_held(2), 1);
    }
}

TEST(Taming, HoldsBackATalkThatIsDueAtTheNextMonster) {
    TamingBattle game{{},
                      {{"tables/Conversation.csv",
                        "Stage,TimeInStage,OrderInTime,ID,CharacterID,Position,Rotation,Action\n"
                        "3,7,1,Talk_1_8_1,Instructor,2,0,None\n"}}};
    game.meet_pet();
    game.kill();
    game.stop_marker_at(360);
    EXPECT_FALSE(game.shows("_Talk_1_8_1"));
    game.finish(true);
    EXPECT_TRUE(game.shows("_Talk_1_8_1"));
}

TEST(Taming, TheMarkerSweepsFromEndToEnd) {
    ArmedBattle game;
    game.begin();
    std::vector<float> places;
    for (int frame = 0; frame < 300; ++frame) {
        game.frame();
        places.push_back(game.find<Taming>().Point->position().x);
    }
    // The ends are read from whole frames, so the tolerance of 10 covers a turn that falls between
    // two of them.
    EXPECT_NEAR(std::ranges::min(places), 92, 10);
    EXPECT_NEAR(std::ranges::max(places), 610, 10);
}

}  // namespace
}  // namespace test
