#include "lobby/behaviours.h"

#include "lobby/bars.h"
#include "lobby/language_selector.h"
#include "lobby/title.h"
#include "lobby/title_daily_rewards.h"
#include "lobby/title_loading.h"
#include "lobby/ui_map_scean.h"
#include "lobby/visibility.h"
#include "platform/scene/registry.h"

namespace lobby {

void register_behaviours(platform::Registry& registry) {
    registry.add<Title>();
    registry.add<Title_DailyRewards>();
    registry.add<Title_Loading>();
    registry.add<LanguageSelector>();
    registry.add<DeveloperOnly>();
    registry.add<WindowStack>();
    registry.add<BottomManu>();
    registry.add<TopManu>();
    registry.add<UI_MapScean>();
}

}  // namespace lobby
