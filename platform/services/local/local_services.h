/*
 * Builds the local services as one unit and wires them to the two databases and the answer queue
 * they share. Callers reach the services as public members, and the queue must be delivered for
 * callbacks and events to arrive.
 */
#pragma once

#include "platform/services/local/answers.h"
#include "platform/services/local/local_adverts.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/local/local_cloud.h"
#include "platform/services/local/local_game_service.h"
#include "platform/services/local/local_offer_wall.h"

namespace platform {

/// The services that run on this machine, and the files they keep beside the save.
struct LocalServices {
    LocalServices(const std::filesystem::path& folder, const Network& network, const Clock& clock)
        : cloud_values(file_in(folder, "cloud.db")),
          records(file_in(folder, "services.db")),
          cloud(cloud_values),
          game_service(records, answers, network),
          adverts(answers, network),
          offer_wall(records, answers, adverts, network, clock),
          analytics(file_in(folder, "analytics.log"), clock) {}

    // Members are constructed in the order declared, so the stores and the queue stand before the
    // services that hold references to them, and are destroyed after them.
    SaveStore cloud_values;
    /// Scores, achievements and the offer wall's balance.
    SaveStore records;
    Answers answers;

    LocalCloud cloud;
    LocalGameService game_service;
    LocalAdverts adverts;
    LocalOfferWall offer_wall;
    LocalAnalytics analytics;

private:
    // An empty folder stays an empty path instead of becoming a bare file name in the working
    // directory; for the analytics that means no log.
    static std::filesystem::path file_in(const std::filesystem::path& folder, const char* name) {
        return folder.empty() ? folder : folder / name;
    }
};

}  // namespace platform
