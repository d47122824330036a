#pragma once

#include "platform/services/adverts.h"

namespace platform {

class Answers;
class Network;

/// Adverts whose every placement is the game's own short clip.
class LocalAdverts : public Adverts {
public:
    LocalAdverts(Answers& answers, const Network& network) : answers_(answers), network_(network) {}

    using Adverts::show;
    bool is_ready(std::string_view placement = {}) const override;
    Subscription show(std::string_view placement,
                      std::function<void(AdvertResult)> on_result) override;

    bool is_showing() const { return showing_; }
    /// Ends the clip that is showing.
    void close(AdvertResult result);

private:
    using Callback = std::function<void(AdvertResult)>;

    Answers& answers_;
    const Network& network_;
    std::weak_ptr<Callback> on_result_;
    bool showing_ = false;
};

}  // namespace platform
