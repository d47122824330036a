/*
 * Drives the options window of a running game to check its sound switch and the copying of the
 * save to the cloud and back. The fixture boots offline and opens the options; the tests then
 * change the save or the cloud directly, press or call the window's handlers, and compare the
 * outcome with values noted before. The save is compared as a map from names to values, and cloud
 * entries are damaged and mended through one helper. A full restore is refused while entries are
 * missing, so a SaveCloud comes before a restore that is expected to succeed.
 */
#include <map>
#include <random>

#include "core/parser.h"
#include "lobby/cloud_backup.h"
#include "platform/audio/sound.h"
#include "platform/services/cloud_store.h"
#include "platform/services/services.h"
#include "quiet_lobby.h"

namespace {

using namespace std::chrono_literals;
using platform::DateTime;
using platform::SavedValue;
namespace keys = core::keys;

/// The lobby with its options open, on a save that no time server has answered.
class Options : public testing::Test {
protected:
    // The network must be off before the boot, or a time server could answer while the game
    // starts. The options are opened last, as the lobby has to be loaded on the prepared save.
    Options() {
        game.network(false);
        test::boot_quietly(game);
        open();
    }

    void open() {
        game.load("Combat_Intro");
        game.press("Option_Intro.Open_Option");
    }

    void restore() { game.press("Option_Intro.LoadCloud"); }

    platform::CloudStore& cloud() { return game.engine().services().cloud(); }

    // Picks the cloud setter by the type of the value and erases the key for an empty optional, so
    // the same call can damage an entry and later put back what was read from it. The last branch
    // takes the value for an integer: std::get throws if it holds another type, such as a
    // DateTime.
    void put_in_cloud(const std::string& key, const std::optional<SavedValue>& value) {
        if (!value) {
            cloud().erase(key);
        } else if (const auto* text = std::get_if<std::string>(&*value)) {
            cloud().set_text(key, *text);
        } else if (const auto* flag = std::get_if<bool>(&*value)) {
            cloud().set_bool(key, *flag);
        } else {
            cloud().set_number(key, std::get<std::int64_t>(*value));
        }
    }

    /// The whole save, with dates cut to the whole seconds that the cloud keeps.
    std::map<std::string, SavedValue> snapshot() const {
        // Holds copies, so later changes to the save leave an earlier snapshot as it was. A date
        // and a string with the same ISO text compare equal here.
        std::map<std::string, SavedValue> values;
        for (const std::string& name : game.engine().save().names()) {
            const SavedValue value = *game.save(name);
            const auto* date = std::get_if<DateTime>(&value);
            values[name] = date ? SavedValue{date->iso()} : value;
        }
        return values;
    }

    test::Game game;
};

TEST_F(Options, TheSoundSwitchHoldsAcrossARestart) {
    game.press("Option_Intro.Switch_Sound");
    EXPECT_EQ(platform::global_volume(game.engine()), 0);
    game.restart();
    game.boot();
    // Read before the options are opened, so the boot itself must have applied the stored setting,
    // and not the window.
    EXPECT_EQ(platform::global_volume(game.engine()), 0);
    open();
    EXPECT_FALSE(game.get("Option_Intro.UI_SoundCheck").flag());
    game.press("Option_Intro.Switch_Sound");
    EXPECT_TRUE(game.get("Option_Intro.UI_SoundCheck").flag());
    EXPECT_EQ(platform::global_volume(game.engine()), 1);

    game.press("Option_Intro.Open_LocalizeWindow");
    game.press("Option_Intro.Close_LocalizeWindow");
    game.press("Option_Intro.Open_Option");
    game.press("Option_Intro.Exit_Game");
    EXPECT_TRUE(game.engine().is_quitting());
}

TEST_F(Options, ARestoreBringsBackEveryMirroredKey) {
    // A new save has 0 gold, so -5 can't be mistaken for a default, and its sign has to survive
    // the copy.
    game.set(keys::Gold, -5);
    game.set(keys::deck(0), "Character_7");
    game.press("Option_Intro.SaveCloud");
    EXPECT_TRUE(game.shows("Backup_Whole"));
    EXPECT_EQ(game.cloud("Gold"), SavedValue{std::int64_t{-5}});
    EXPECT_FALSE(game.cloud("GetDayCount"));
    auto expected = snapshot();

    // Everything changes that the mirror is meant to hold, judged by the save and not by its list.
    const testing::Matcher<std::string> unmirrored =
        testing::AnyOf(testing::StartsWith("Skill_"), testing::StartsWith("Achivement_Box"),
                       testing::StartsWith("GetDay_DailyRewardPackage"), "Check_Start");
    // Each value becomes a text, even where the save held a number or a flag, so the restore has
    // to bring back the type as well. Unmirrored names are skipped because nothing in the cloud
    // could mend them.
    for (const auto& [name, value] : expected) {
        if (!unmirrored.Matches(name)) {
            game.save(name, "changed");
        }
    }
    // The cloud has no entry for this key, yet the expected snapshot was taken before the 3 was
    // written. The restore therefore has to undo a value that it can't copy from the backup.
    game.set(keys::GetDayCount, 3);
    game.call("Option_Intro.LoadCloud");

    // These two are expected to hold "Story" after the restore, whatever they held when the
    // snapshot was taken.
    expected["SceneName"] = expected["Show_Window"] = "Story";
    EXPECT_EQ(snapshot(), expected);
    game.wait(0.1);
    EXPECT_TRUE(game.can_press("Option_Intro.Open_Option")) << "the lobby is built anew";
}

TEST_F(Options, APackagesDatesAreCopiedOnlyUnderItsFlag) {
    const DateTime backed_up{2020, 1, 2, 3, 4, 5};
    const DateTime later{2021, 1, 1};
    const auto start_both = [&](DateTime date) {
        game.set(keys::BuyingDay_DailyRewardPackage, date);
        game.set(keys::BuyingDay_DailyRewardPackage2, date);
    };
    // Only the second package gets its flag. The first is the control: its date must stay out of
    // the cloud when saving and keep the later value when restoring.
    cloud().set_bool("CheckCloud_DailyRewardPackage2", true);
    start_both(backed_up);
    game.press("Option_Intro.SaveCloud");
    // The cloud's text puts the month first, so 2 January 2020 reads 01/02/2020.
    EXPECT_EQ(game.cloud("BuyingDay_Package2"), SavedValue{"01/02/2020 03:04:05"});
    EXPECT_FALSE(game.cloud("BuyingDay_Package"));
    start_both(later);
    restore();
    EXPECT_EQ(game.saved(keys::BuyingDay_DailyRewardPackage), later);
    EXPECT_EQ(game.saved(keys::BuyingDay_DailyRewardPackage2), backed_up);
}

TEST_F(Options, ABadBackupChangesNothingAndSaysSo) {
    const auto expect_refusal = [&](const char* term) {
        // Makes the save differ from the backup by one Prism. Without this, a restore that wrongly
        // went through could leave the save looking unchanged.
        game.set(keys::Prism, game.saved(keys::Prism) + 1);
        const auto before = snapshot();
        restore();
        EXPECT_EQ(snapshot(), before);
        // The message in the centre and the window's status line must agree; the term then settles
        // which message it is.
        EXPECT_EQ(game.get("Option_Intro.CenterMassage_Text").text(),
                  game.get("Option_Intro.BackupStatus").text());
        EXPECT_TRUE(game.shows(term));
    };
    // A single entry is a backup with the rest missing.
    cloud().set_number("Prism", 900);
    expect_refusal("Backup_Missing");

    using Damage = std::pair<std::string, std::optional<SavedValue>>;
    // Each row spoils one entry of a backup that is otherwise whole. The erased one counts as
    // missing, the others as unusable: a date with month 13, a word where gold is a number, or a
    // number that isn't accepted for its key, such as 12 for Pet_3_Index.
    for (const auto& [key, value] : {Damage{"Weapon_3_Lv", std::nullopt},
                                     {"StartStamina", "13/45/2027 12:00:00"},
                                     {"Gold", "plenty"},
                                     {"Dec_Characeter_2", "Character_359"},
                                     {"Weapon_Equip", "None"},
                                     {"Pet_3_Index", std::int64_t{12}},
                                     {"Character_9_Smelting", std::int64_t{11}},
                                     {"Current_DailyDungeon_Map_Index", std::int64_t{21}}}) {
        SCOPED_TRACE(key);
        // Saving again mends the entry that the round before spoiled, so one bad entry is tested
        // at a time.
        game.press("Option_Intro.SaveCloud");
        put_in_cloud(key, value);
        game.call("Option_Intro.Open_Option");
        expect_refusal(value ? "Backup_Unusable" : "Backup_Missing");
    }
}

TEST_F(Options, AHeroNewerThanTheBackupIsLeftAsItIs) {
    game.press("Option_Intro.SaveCloud");
    // Takes one hero out of the backup. This is tolerated, whereas a missing Weapon_3_Lv makes the
    // whole backup count as incomplete.
    for (const char* suffix : {"_GetOrder", "_Own", "_Lv", "_Smelting", "_SkillLv", "_Index"}) {
        cloud().erase(std::string{"Character_358"} + suffix);
    }
    cloud().set_number("Character_358_Own", 1);  // as a box pushes it
    // The save's 2 must stay and not become the cloud's 1. Gold has to fall from 70 to the
    // backup's 0, which shows that the restore was accepted and just the hero passed over.
    game.set(keys::owned("Character_358"), 2);
    game.set(keys::Gold, 70);
    restore();
    EXPECT_EQ(game.saved(keys::owned("Character_358")), 2);
    EXPECT_EQ(game.saved(keys::Gold), 0);
}

TEST_F(Options, WhateverTheCloudHoldsAnAcceptedBackupIsPlayable) {
    game.press("Option_Intro.SaveCloud");
    auto mirrored = lobby::mirrored_keys(game.find<core::Parser>());
    // Of the many items, only the one in use matters to the lobby.
    std::erase_if(mirrored,
                  [](const auto& key) { return !key.item.empty() && key.item != "Weapon_4"; });
    // The values differ in type as well as content. The last number doesn't fit into 32 bits: cut
    // down to an int it would turn negative, so it has to be checked before it is narrowed.
    const std::optional<SavedValue> junk[] = {std::nullopt,
                                              true,
                                              "",
                                              "Tower",
                                              "DailyDungeon",
                                              "Pet_11",
                                              "Character_358",
                                              "12/31/9999 23:59:59",
                                              "01/01/0001 00:00:00",
                                              "\xff%s",
                                              std::int64_t{-1},
                                              std::int64_t{3},
                                              std::int64_t{60},
                                              std::int64_t{83},
                                              std::int64_t{0x7fff'ffff},
                                              std::int64_t{0x1'8000'0000}};
    // The fixed seed gives the same draws in each run, so a failure can be repeated from its round
    // number. The draws use the remainder because the standard distributions may give different
    // results from one library to another.
    std::mt19937 random{1};
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
        const std::string& key = mirrored[random() % mirrored.size()].cloud_name;
        // Noted before the damage and put back at the end of the round, so that bad entries don't
        // pile up in the cloud. The save isn't reset between rounds.
        const auto sound = game.cloud(key);
        put_in_cloud(key, junk[random() % std::size(junk)]);
        // Reads with the shortened list, so the entries of the other items have no say in whether
        // the backup is whole.
        const lobby::Backup backup = lobby::read_backup(cloud(), mirrored);
        if (backup.state == lobby::BackupState::Whole) {
            ++accepted;
            backup.restore(game.engine().save());
            game.load("Combat_Intro");
            ASSERT_THAT(game.failures(), testing::IsEmpty()) << key << " in round " << round;
        }
        put_in_cloud(key, sound);
    }
    // Keeps the test from passing merely because the reader refuses everything: more than a tenth
    // of the 400 rounds must get as far as loading the lobby.
    EXPECT_GT(accepted, 40);
}

TEST_F(Options, EachGroupIsRestoredAlone) {
    // One key stands for each group. All six are 0 in the backup, so 0 means restored and 5 means
    // untouched.
    const std::pair<std::string, platform::Key<int>> groups[] = {
        {"Around_Default", keys::GetOrder},
        {"Setting_ini", keys::Gold},
        {"AddCharacterList", keys::owned("Character_7")},
        {"AddWeaponList", keys::owned("Weapon_7")},
        {"AddPetList", keys::owned("Pet_7")},
        {"AddStageList", keys::Clear_Tower_Map_Index}};
    game.press("Option_Intro.SaveCloud");
    for (const auto& [restored, its_key] : groups) {
        // Sets all six again, including the one that the last round restored. After
        // Load_Setting_ini, for instance, Gold is 0 and the other five are still 5.
        for (const auto& [group, key] : groups) {
            game.set(key, 5);
        }
        game.call("Option_Intro.Load_" + restored);
        for (const auto& [group, key] : groups) {
            EXPECT_EQ(game.saved(key), group == restored ? 0 : 5) << restored << ", " << group;
        }
    }
}

TEST_F(Options, TheEquippedPetAndTheStoryProgressCanBeCopiedAlone) {
    // With no equipped pet in the save, the cloud still has to receive Pet_0, so the copy must
    // fall back on a default and not leave the entry out.
    game.engine().save().erase("Pet_Equip");
    game.call("Option_Intro.Save_AddPetList");
    EXPECT_EQ(game.cloud("Pet_Equip"), SavedValue{"Pet_0"});
    game.set(keys::Clear_Normal_Map_Index, 12);
    game.call("Option_Intro.Save_test_Cloud");
    // Both values move away from what was copied, so that each of the two loads has something to
    // undo.
    game.set(keys::Clear_Normal_Map_Index, 3);
    game.set(keys::Pet_Equip, "None");

    game.call("Option_Intro.Load_AddPetList");
    game.call("Option_Intro.Load_test_Cloud");
    EXPECT_EQ(game.saved(keys::Pet_Equip), "Pet_0");
    EXPECT_EQ(game.saved(keys::Clear_Normal_Map_Index), 12);
}

}  // namespace
