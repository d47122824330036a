#pragma once

#include <string>
#include <string_view>

#include "platform/services/subscription.h"

namespace platform {

/// A named spot in the game where the offer wall can show content.
struct Placement {
    std::string name;
};

/// Something that the wall's content asks of the game, which marks it when it is dealt with.
struct ActionRequest {
    bool completed = false;
};

/// Hears what the offer wall has to say, at the start of a frame.
class OfferWallListener {
public:
    virtual void on_request_success(const Placement&) {}
    virtual void on_request_failure(const Placement&, std::string_view /*error*/) {}
    virtual void on_content_ready(const Placement&) {}
    virtual void on_content_show(const Placement&) {}
    virtual void on_content_dismiss(const Placement&) {}
    // The local wall never sends a purchase, a reward, an award or a spending; a port's would.
    virtual void on_purchase_request(const Placement&, ActionRequest&,
                                     std::string_view /*product*/) {}
    virtual void on_reward_request(const Placement&, ActionRequest&, std::string_view /*item*/,
                                   int /*quantity*/) {}
    virtual void on_video_start(const Placement&) {}
    virtual void on_video_error(const Placement&, std::string_view /*error*/) {}
    virtual void on_video_complete(const Placement&) {}
    virtual void on_award(std::string_view /*currency*/, int /*balance*/) {}
    virtual void on_award_failure(std::string_view /*error*/) {}
    virtual void on_spend(std::string_view /*currency*/, int /*balance*/) {}
    virtual void on_spend_failure(std::string_view /*error*/) {}
    virtual void on_balance(std::string_view /*currency*/, int /*balance*/) {}
    virtual void on_balance_failure(std::string_view /*error*/) {}
    virtual void on_earned(std::string_view /*currency*/, int /*amount*/) {}

protected:
    ~OfferWallListener() = default;
};

/// A list of offers that pay a currency, whose balance the service keeps.
class OfferWall {
public:
    virtual ~OfferWall() = default;

    virtual Subscription subscribe(OfferWallListener& listener) = 0;

    virtual void connect() = 0;
    virtual bool is_connected() const = 0;

    virtual Placement create_placement(std::string_view name) = 0;
    /// Answered by `on_request_success` and `on_content_ready`, or by `on_request_failure`.
    virtual void request_content(const Placement& placement) = 0;
    virtual bool is_content_available(const Placement& placement) const = 0;
    virtual bool is_content_ready(const Placement& placement) const = 0;
    /// Uses up the requested content; without any it does nothing.
    virtual void show_content(const Placement& placement) = 0;

    /// Answered by `on_balance` or `on_balance_failure`.
    virtual void request_balance() = 0;
    /// Tells the player, in the service's own words, what was last earned.
    virtual void show_earned_notice() = 0;
};

}  // namespace platform
