#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "platform/services/offer_wall.h"

namespace platform {

class Adverts;
class Answers;
class Clock;
class Network;
class SaveStore;

/// One entry of the local offer wall.
struct Offer {
    /// Its title's term, and the key under which the day it was taken is kept.
    std::string_view name;
    int reward = 0;
    /// Whether it comes back each day, or can be taken only once.
    bool daily = false;
    /// Whether it pays only for a clip watched to its end.
    bool video = false;
};

/// An offer wall with a few offers of our own, which raise a balance kept on this device.
class LocalOfferWall : public OfferWall {
public:
    LocalOfferWall(SaveStore& records, Answers& answers, Adverts& adverts, const Network& network,
                   const Clock& clock)
        : records_(records),
          answers_(answers),
          adverts_(adverts),
          network_(network),
          clock_(clock) {}

    Subscription subscribe(OfferWallListener& listener) override;
    void connect() override { connect_asked_ = true; }
    bool is_connected() const override;
    Placement create_placement(std::string_view name) override { return {std::string{name}}; }
    void request_content(const Placement& placement) override;
    bool is_content_available(const Placement& placement) const override;
    bool is_content_ready(const Placement& placement) const override;
    void show_content(const Placement& placement) override;
    void request_balance() override;
    void show_earned_notice() override { earned_notice_ = last_earned_; }

    static std::span<const Offer> offers();
    bool can_take(const Offer& offer) const;
    void take(const Offer& offer);
    int balance() const;

    bool is_showing() const { return showing_.has_value(); }
    void close();
    /// The amount that the player has yet to be told about, or 0.
    int take_earned_notice();

    /// Tells every listener something at the start of the next frame.
    void announce(std::function<void(OfferWallListener&)> event);

private:
    void pay(const Offer& offer);

    SaveStore& records_;
    Answers& answers_;
    Adverts& adverts_;
    const Network& network_;
    const Clock& clock_;
    std::vector<std::weak_ptr<OfferWallListener*>> listeners_;
    std::set<std::string> with_content_;
    std::optional<Placement> showing_;
    Subscription video_;
    bool connect_asked_ = false;
    int last_earned_ = 0;
    int earned_notice_ = 0;
};

}  // namespace platform
