// The title, the lobby and their windows.

#include "core/scenes.h"
#include "platform/render/label.h"
#include "platform/services/clock.h"
#include "platform/services/screens/service_notice.h"
#include "playtest/modes/tour/legs.h"

namespace playtest::tour {
namespace {

// In seconds, as the clock is moved by them.
constexpr double hour = 3600;
constexpr double day = 24 * hour;
constexpr int some_way_in = 37;
constexpr double message_seconds = 3;

/// Stops at a window of the lobby's controller, and closes it again.
void look_into(Visitor& game, std::string_view open, std::string_view name,
               std::string_view close) {
    // Both handlers belong to UI_MapScean and are given without that prefix. The window is closed
    // again, so the next step starts from the screen underneath.
    game.visit(fmt::format("UI_MapScean.{}", open), name);
    game.go(fmt::format("UI_MapScean.{}", close));
}

// Loads the lobby afresh, so that what a leg has just put in the save shows in it.
void arrive(Visitor& game, std::string_view name) {
    game.load(core::scenes::lobby);
    game.stop(name);
}

}  // namespace

void title(Visitor& game) {
    game.wait(1);
    game.advance_to(3);
    game.put(keys::GetDayCount, 3);
    // Moves the clock on by 95,400 seconds, a day and two and a half hours, before the title
    // loads. The title then finds a new day for its gifts and a time away for the offline iron.
    game.clock(day + 2.5 * hour);
    game.load(core::scenes::title);
    game.stop("login_gifts");
    game.visit("Title_DailyRewards.Button_3Day", "login_gift_claimed");
    game.wait(2);
    // From here closing one window brings up the next, so the order is fixed: gifts, offline iron,
    // news, then the returning player's title.
    game.visit("Title_DailyRewards.Close_Window", "offline_iron");
    game.visit("Title_DailyRewards.Close_Window_AutoRewards", "news");
    game.visit("Title_DailyRewards.Close_ShopWindow", "returning");
    game.visit("Title.Open_NewGame", "new_game");
    game.go("Title.Close_NewGame");
    game.visit("Title.Open_Language", "languages");
    game.go("Title.Close_Language");
    game.go("Title.Do_Continue");
    game.wait_for_scene(core::scenes::lobby);
}

void lobby(Visitor& game) {
    game.advance_to(some_way_in);
    game.put(keys::Clear_Tower_Map_Index, 11);
    game.put(keys::Current_Tower_Map_Index, 12);
    game.put(keys::StoryStamina, 2);
    game.put(keys::TowerStamina, 1);
    arrive(game, "story");
    look_into(game, "Open_StoryStamina_Ob", "story_refill", "Close_StoryStamina_Ob");

    game.visit("CharacterIcon_Templet.Press_InCombatIntroScene", "hero");
    look_into(game, "Open_Character_Info", "hero_skill", "Close_Character_Info");
    game.go("UI_MapScean.Close_CharacterInven");
    game.visit("UI_MapScean.Go_Status", "party");
    look_into(game, "Open_Achivement", "records", "Close_Achivement");
    game.go("UI_MapScean.Close_Status");

    game.visit("UI_MapScean.Open_RankWindow", "rankings");
    game.visit("UI_MapScean.Go_Rank", "leaderboards");
    game.go("RecordList.close");
    // The window of rankings does not come back when a list is closed, so it is opened again
    // before each further choice from it.
    game.go("UI_MapScean.Open_RankWindow");
    game.visit("UI_MapScean.Go_Achivement", "feats");
    game.go("RecordList.close");
    game.go("UI_MapScean.Open_RankWindow");
    look_into(game, "Open_AdsWindow", "trailer", "Close_AdsWindow");

    game.load(core::scenes::lobby);
    game.visit("UI_MapScean.Active_DailyDungeon", "daily_dungeon");
    game.visit("UI_MapScean.Active_Tower", "tower");
    look_into(game, "Open_TowerStamina_Ob", "tower_refill", "Close_TowerStamina_Ob");
    for (const char* weekday :
         {"tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"}) {
        // The dungeon pictured before this loop stands for Monday; six steps of a day go on from
        // there to Sunday. Switching to the story and back opens the dungeon's panel anew on the
        // changed day.
        game.clock(day);
        game.go("UI_MapScean.Active_Story");
        game.visit("UI_MapScean.Active_DailyDungeon", weekday);
    }
    game.go("UI_MapScean.Active_Story");

    game.put(keys::Current_Normal_Map_Index, 35);
    game.load(core::scenes::lobby);
    game.wait(1);
    // Drags the map sideways to bring the signpost into view.
    game.drag({260, 420}, {460, 420}, 1);
    game.stop("signpost");
    game.put(keys::Current_Normal_Map_Index, -1);
    arrive(game, "camp");
    game.advance_to(60);
    arrive(game, "journeys_end");
}

// Each block gives the save what calls for one particular window and then loads the lobby, which
// puts that window up on arrival. The stage reached is part of the condition, so advance_to comes
// before the other values.
void lobby_popups(Visitor& game) {
    game.advance_to(20);
    arrive(game, "new_weapon");

    game.advance_to(19);
    game.put(keys::Get_NewPet, true);
    game.put(keys::NewPetIndex, 2);
    arrive(game, "new_pet");

    game.advance_to(2);
    game.put(keys::GoFacebook, false);
    arrive(game, "fan_page");
    game.visit("UI_MapScean.Button_FacebookGoWindow", "fan_page_thanks", 2);

    game.advance_to(12);
    game.put(keys::GoReview, false);
    arrive(game, "review");
    game.go("UI_MapScean.Do_NoReview");

    // Taken from the game's own clock and not the system's, since the legs can move the former.
    game.put(keys::BuyingDay_DailyRewardPackage, game.engine().clock().now());
    game.put(keys::BuyingDay_DailyRewardPackage2, game.engine().clock().now());
    arrive(game, "daily_packages");
}

void lobby_rewards(Visitor& game) {
    game.advance_to(some_way_in);
    game.put(keys::StageClearTrophy, 10);
    game.put(keys::DailyBonusCount, 9);
    game.load(core::scenes::lobby);
    // The day passes while the lobby is already loaded, so the calendar is opened on a day that
    // began after the loading.
    game.clock(day);
    game.visit("DailyCalendar.Open_Calendar", "calendar");
    game.visit("DailyCalendar.Claim", "calendar_claimed");
    game.go("UI_MapScean.Close_DailyRewardWindow");

    game.visit("EventManager.Pressed_Fairy", "fairy");
    game.go("EventManager.Close_FairyWindow");

    // Off for this one press, to call up the message. It must be on again before the rest of the
    // leg, and the wait of three seconds lets the message go before the trophy box is pictured.
    game.network(false);
    game.visit("Reward_Combat_Intro.Input_TimeRewadButton", "no_network", 0.6);
    game.network(true);
    game.wait(3);
    game.visit("Reward_Combat_Intro.Press_StageClearReward", "trophy_box", 2);
    game.visit("Reward_Text.Open_Button", "trophy_box_prize", 2);
}

void options(Visitor& game) {
    game.advance_to(some_way_in);
    game.load(core::scenes::lobby);
    game.visit("Option_Intro.Open_Option", "window");
    // Loading comes before saving on purpose: the new save has no backup yet, and once SaveCloud
    // has run this message could no longer be had.
    game.visit("Option_Intro.LoadCloud", "no_backup");
    // Until that message has gone, or it would hang over the next picture.
    game.wait(message_seconds);
    game.go("Option_Intro.Switch_Sound");
    game.visit("Option_Intro.SaveCloud", "backed_up");
    game.visit("Option_Intro.Open_LocalizeWindow", "languages");

    game.load(core::scenes::title);
    // No save is really damaged: the notice is copied from its template and given its words
    // directly.
    platform::Object& notice = game.engine().load_template("services/save_notice").copy();
    notice.get<platform::ServiceNotice>().message->set_term("Save_Damaged");
    game.stop("damaged_save");
}

void achievements(Visitor& game) {
    game.advance_to(some_way_in);
    game.open_tab("LoadAchievementScean");
    game.stop("list");
    game.visit("Achievement_Templet.Do_Achievement", "claimed", 0.6);
    // Pulls the list up from y 1100 to y 250, to show its end.
    game.drag({300, 1100}, {300, 250});
    game.stop("list_end", 3);
}

// Opens the same window as the options leg does, but the table of legs marks this one
// as_developer, so the game runs with the developer option on.
void developer(Visitor& game) {
    game.stop("title", 2);
    game.advance_to(some_way_in);
    game.load(core::scenes::lobby);
    game.visit("Option_Intro.Open_Option", "options");
}

}  // namespace playtest::tour
