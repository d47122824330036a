#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/services/cloud_store.h"
#include "platform/services/game_service.h"
#include "platform/services/links.h"
#include "platform/services/network.h"
#include "platform/services/offer_wall.h"
#include "platform/services/time_server.h"

namespace platform {

struct LocalServices;

/// Everything outside the game that it talks to. The implementations are local, so the whole game
/// plays on one machine; a port swaps in its own here.
struct Services {
    /// The services keep their files beside the save, or nothing at all when the folder is empty.
    Services(const std::filesystem::path& save_folder, Settings& settings, Clock& clock);
    ~Services();

    CloudStore& cloud();
    GameService& game_service();
    Adverts& adverts();
    OfferWall& offer_wall();
    Analytics& analytics();
    TimeServer& time_server() { return time_server_; }
    Network& network() { return network_; }
    Links& links() { return links_; }

    /// The implementations themselves, for their own screens and for tests.
    LocalServices& local() { return *local_; }

    /// Hands the answers that are due to their receivers. When a receiver fails, the answers behind
    /// it wait for the next call.
    void deliver();
    /// Writes the frame's changes to disk.
    void commit();

private:
    Network network_;
    Links links_;
    TimeServer time_server_;
    std::unique_ptr<LocalServices> local_;
};

}  // namespace platform
