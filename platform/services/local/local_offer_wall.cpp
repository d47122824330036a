/*
 * Runs an offer wall on the device: content is requested, shown and closed, and offers taken while
 * it shows raise a stored balance. Events pass through announce into the shared answer queue, so
 * listeners hear them in the order posted and never inside the call that caused them. The balance
 * and the days on which offers were taken go to the save store, while requested content and the
 * open placement are held in memory.
 */
#include "platform/services/local/local_offer_wall.h"

#include <utility>

#include "platform/services/adverts.h"
#include "platform/services/clock.h"
#include "platform/services/local/answers.h"
#include "platform/services/network.h"
#include "platform/storage/save_store.h"

namespace platform {

namespace {

constexpr Offer all_offers[] = {
    {.name = "offer.welcome", .reward = 30},
    {.name = "offer.visit", .reward = 5, .daily = true},
    {.name = "offer.trailer", .reward = 10, .daily = true, .video = true},
};

constexpr Key<int> Balance{"offer_balance"};
constexpr std::string_view currency = "Prism";
constexpr std::string_view not_connected = "The offer wall is not connected.";

}  // namespace

Subscription LocalOfferWall::subscribe(OfferWallListener& listener) {
    // Ended subscriptions leave expired entries, which are swept only here, so announce has to
    // skip them too.
    std::erase_if(listeners_, [](const auto& old) { return old.expired(); });
    // The handle owns just the pointer, not the listener, which must therefore outlive its
    // subscription.
    const auto handle = std::make_shared<OfferWallListener*>(&listener);
    listeners_.push_back(handle);
    return Subscription{handle};
}

void LocalOfferWall::announce(std::function<void(OfferWallListener&)> event) {
    answers_.post([this, event = std::move(event)] {
        // A copy, since a listener may subscribe another.
        for (const auto& listener : std::vector(listeners_)) {
            // Checked right before each call, because a listener earlier in the loop may have
            // ended this subscription.
            if (const auto handle = listener.lock()) {
                event(**handle);
            }
        }
    });
}

bool LocalOfferWall::is_connected() const {
    return connect_asked_ && network_.reachable();
}

void LocalOfferWall::request_content(const Placement& placement) {
    if (!is_connected()) {
        announce([=](auto& listener) { listener.on_request_failure(placement, not_connected); });
        return;
    }
    // Posted ahead of the two events, so a listener that calls show_content from on_content_ready
    // finds the content there.
    answers_.post([this, placement] { with_content_.insert(placement.name); });
    announce([=](auto& listener) { listener.on_request_success(placement); });
    announce([=](auto& listener) { listener.on_content_ready(placement); });
}

bool LocalOfferWall::is_content_available(const Placement& placement) const {
    return with_content_.contains(placement.name);
}

bool LocalOfferWall::is_content_ready(const Placement& placement) const {
    return is_connected() && is_content_available(placement);
}

void LocalOfferWall::show_content(const Placement& placement) {
    if (is_content_ready(placement) && !showing_) {
        showing_ = placement;
        announce([=](auto& listener) { listener.on_content_show(placement); });
    }
    // The content is used up even if it was not shown, for instance because the network went or
    // another placement is open.
    with_content_.erase(placement.name);
}

void LocalOfferWall::close() {
    if (const std::optional<Placement> placement = std::exchange(showing_, std::nullopt)) {
        announce([=](auto& listener) { listener.on_content_dismiss(*placement); });
    }
}

void LocalOfferWall::request_balance() {
    if (is_connected()) {
        // The amount is read at the time of asking; anything earned before delivery is not in it.
        announce([amount = balance()](auto& listener) { listener.on_balance(currency, amount); });
    } else {
        announce([](auto& listener) { listener.on_balance_failure(not_connected); });
    }
}

std::span<const Offer> LocalOfferWall::offers() {
    return all_offers;
}

bool LocalOfferWall::can_take(const Offer& offer) const {
    const Key<DateTime> taken{offer.name};
    // Days are compared, not hours: a daily offer taken on the 5th is refused for the rest of the
    // 5th and open again on the 6th. Other offers stay closed once they have a record.
    return !records_.has(taken) || (offer.daily && records_.get(taken) < clock_.now().date());
}

void LocalOfferWall::take(const Offer& offer) {
    if (!showing_ || !can_take(offer)) {
        return;
    }
    if (!offer.video) {
        pay(offer);
        return;
    }
    // Copied, since the wall may be closed before the clip ends, which empties showing_.
    const Placement placement = *showing_;
    announce([=](auto& listener) { listener.on_video_start(placement); });
    // The subscription is kept in a member because the advert holds the callback only weakly;
    // dropping it would lose the payment. A skipped clip neither pays nor announces anything.
    video_ = adverts_.show(placement.name, [this, offer, placement](AdvertResult result) {
        if (result == AdvertResult::Finished) {
            announce([=](auto& listener) { listener.on_video_complete(placement); });
            pay(offer);
        } else if (result == AdvertResult::Failed) {
            announce([=](auto& listener) { listener.on_video_error(placement, not_connected); });
        }
    });
}

void LocalOfferWall::pay(const Offer& offer) {
    records_.set(Key<DateTime>{offer.name}, clock_.now().date());
    records_.set(Balance, balance() + offer.reward);
    last_earned_ = offer.reward;
    announce([offer](auto& listener) { listener.on_earned(currency, offer.reward); });
}

int LocalOfferWall::balance() const {
    return records_.get_or(Balance, 0);
}

int LocalOfferWall::take_earned_notice() {
    // Reading the amount clears it, so one call of show_earned_notice leads to one notice.
    return std::exchange(earned_notice_, 0);
}

}  // namespace platform
