/*
 * Passes requests for the cloud, game service, adverts, offer wall and analytics to the one
 * `LocalServices` built here, so that callers see only the interfaces.
 */
#include "platform/services/services.h"

#include "platform/services/local/local_services.h"

namespace platform {

Services::Services(const std::filesystem::path& save_folder, Settings& settings, Clock& clock)
    : time_server_(settings, network_, clock),
      local_(std::make_unique<LocalServices>(save_folder, network_, clock)) {}

// Defined here because destroying the `unique_ptr` needs the complete `LocalServices`, which the
// header only declares.
Services::~Services() = default;

CloudStore& Services::cloud() {
    return local_->cloud;
}

GameService& Services::game_service() {
    return local_->game_service;
}

Adverts& Services::adverts() {
    return local_->adverts;
}

OfferWall& Services::offer_wall() {
    return local_->offer_wall;
}

Analytics& Services::analytics() {
    return local_->analytics;
}

void Services::deliver() {
    local_->answers.deliver();
}

void Services::commit() {
    local_->cloud_values.commit();
    local_->records.commit();
}

}  // namespace platform
