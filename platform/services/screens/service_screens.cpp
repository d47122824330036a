/*
 * Matches the open windows to the state of the local services: each advance compares what a
 * service wants shown with what is open, and creates or destroys the difference. Notices work
 * otherwise: they are taken from their sources one at a time and stay until the player closes
 * them.
 */
#include "platform/services/screens/service_screens.h"

#include <fmt/core.h>

#include "platform/scene/registry.h"
#include "platform/services/local/local_services.h"
#include "platform/services/screens/advert_clip.h"
#include "platform/services/screens/offer_list.h"
#include "platform/services/screens/record_list.h"
#include "platform/services/screens/service_notice.h"
#include "platform/services/services.h"

namespace platform {

void ServiceScreens::advance() {
    using Screen = LocalGameService::Screen;
    const LocalServices& local = engine_.services().local();
    const Screen records = local.game_service.screen();
    keep_open_while(records == Screen::Leaderboards, leaderboards_, "leaderboards");
    keep_open_while(records == Screen::Achievements, achievements_, "achievements");
    keep_open_while(local.offer_wall.is_showing(), offers_, "offers");
    keep_open_while(local.adverts.is_showing(), advert_, "advert");
    // While a notice is open, later ones wait untaken at their source.
    if (!notice_) {
        show_next_notice();
    }
}

Object& ServiceScreens::open(std::string_view name) {
    Object& screen = engine_.load_template(fmt::format("services/{}", name)).copy();
    // The services' state does not depend on the scene, so their windows must survive a change of
    // scene.
    screen.keep_across_scenes();
    return screen;
}

void ServiceScreens::keep_open_while(bool wanted, Ref<Object>& screen, std::string_view name) {
    if (wanted && !screen) {
        screen = open(name);
    } else if (!wanted && screen) {
        // The reference is not reset here, so reopening relies on its testing false once its
        // object is gone.
        screen->destroy();
    }
}

void ServiceScreens::show_next_notice() {
    LocalServices& local = engine_.services().local();
    // Taking a notice uses it up, so the chain stops at the first one found: the save's, then the
    // cloud's, then earnings. An amount of 0 means there is none.
    if (const std::optional<std::string> term = engine_.save().take_notice()) {
        notice_ = open("save_notice");
        notice_->get<ServiceNotice>().message->set_term(*term);
    } else if (local.cloud_values.take_notice()) {
        notice_ = open("save_notice");
        notice_->get<ServiceNotice>().message->set_term("Save_CloudFault");
    } else if (const int amount = local.offer_wall.take_earned_notice()) {
        notice_ = open("earned_notice");
        notice_->get<ServiceNotice>().message->set_text(fmt::format("+{}", amount));
    }
}

void register_service_screens(Registry& registry) {
    registry.add<AdvertClip, OfferList, OfferRow, RecordList, RecordRow, ServiceNotice>();
}

}  // namespace platform
