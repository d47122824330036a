/*
 * Hands the lobby's behaviour classes to the scene registry, one `add` for each, with the headers
 * above supplying their full definitions.
 */
#include "lobby/behaviours.h"

#include "lobby/achievements.h"
#include "lobby/bars.h"
#include "lobby/calendar.h"
#include "lobby/community.h"
#include "lobby/deck_slot.h"
#include "lobby/fairy.h"
#include "lobby/language_selector.h"
#include "lobby/map_icon.h"
#include "lobby/option_intro.h"
#include "lobby/party_views.h"
#include "lobby/reward_combat_intro.h"
#include "lobby/title.h"
#include "lobby/title_daily_rewards.h"
#include "lobby/title_loading.h"
#include "lobby/ui_map_scean.h"
#include "lobby/visibility.h"
#include "platform/scene/registry.h"

namespace lobby {

// Some classes depend on each other at run time and need to be registered together:
// `AchievementGoals` takes the `Achievement_Templet` of its own object, and `DailyCalendar`
// collects the `DailyReward_Unit` cells under its window. A new behaviour in this folder needs
// both its header above and a line here.
void register_behaviours(platform::Registry& registry) {
    registry.add<Title>();
    registry.add<Achievement_Templet>();
    registry.add<AchievementGoals>();
    registry.add<DailyCalendar>();
    registry.add<DailyReward_Unit>();
    registry.add<Community>();
    registry.add<EventManager>();
    registry.add<Fairy>();
    registry.add<Reward_Combat_Intro>();
    registry.add<Option_Intro>();
    registry.add<Title_DailyRewards>();
    registry.add<Title_Loading>();
    registry.add<LanguageSelector>();
    registry.add<DeveloperOnly>();
    registry.add<WindowStack>();
    registry.add<BottomManu>();
    registry.add<TopManu>();
    registry.add<UI_MapScean>();
    registry.add<MapIconMapScean>();
    registry.add<Dec_CombatIntro>();
    registry.add<StatusView>();
    registry.add<DeckCardView>();
    registry.add<WeaponPanel>();
}

}  // namespace lobby
