/*
 * Credits prism from two sources: an offer wall, whose events reach the screen through a listener,
 * and a rewarded video, whose result comes through a callback. Closing the wall's content starts a
 * delayed balance request, and the answer is compared with a saved high mark so that only growth
 * is paid. The listener lives from on_enable to on_disable, and on_start creates the placement
 * that opening the wall needs. The other wall events are mostly just logged.
 */
#include "rewards_shops/free_prism.h"

#include "core/online.h"
#include "core/wallet.h"
#include "core/whole.h"
#include "platform/audio/sound.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "platform/services/services.h"
#include "platform/storage/save_store.h"

namespace rewards_shops {
namespace {

using platform::AdvertResult;
namespace keys = core::keys;

constexpr std::string_view video_placement = "rewardedVideo";
constexpr int video_reward = 1;
constexpr char prism_sound[] = "reward/prism";

}  // namespace

/// Passes each of the wall's events to its handler, for as long as it exists.
struct Tapjoy_Field::Listener final : platform::OfferWallListener {
    // Registers its own address with the wall, so a listener must stay where it was built;
    // make_shared sees to that. `screen` is declared before `subscription` and so outlives it on
    // destruction, when members go in reverse order.
    explicit Listener(Tapjoy_Field& owner)
        : screen(owner), subscription(owner.wall().subscribe(*this)) {}

    void on_request_success(const Placement& placement) override {
        screen.HandlePlacementRequestSuccess(placement);
    }
    void on_request_failure(const Placement& placement, std::string_view error) override {
        screen.HandlePlacementRequestFailure(placement, error);
    }
    void on_content_ready(const Placement& placement) override {
        screen.HandlePlacementContentReady(placement);
    }
    void on_content_show(const Placement& placement) override {
        screen.HandlePlacementContentShow(placement);
    }
    void on_content_dismiss(const Placement& placement) override {
        screen.HandlePlacementContentDismiss(placement);
    }
    // The request goes on by reference, because the handler answers by setting a flag in it.
    void on_purchase_request(const Placement& placement, ActionRequest& request,
                             std::string_view productId) override {
        screen.HandleOnPurchaseRequest(placement, request, productId);
    }
    void on_reward_request(const Placement& placement, ActionRequest& request,
                           std::string_view itemId, int quantity) override {
        screen.HandleOnRewardRequest(placement, request, itemId, quantity);
    }
    void on_video_start(const Placement& placement) override { screen.HandleVideoStart(placement); }
    void on_video_error(const Placement& placement, std::string_view message) override {
        screen.HandleVideoError(placement, message);
    }
    void on_video_complete(const Placement& placement) override {
        screen.HandleVideoComplete(placement);
    }
    void on_award(std::string_view currencyName, int balance) override {
        screen.HandleAwardCurrencyResponse(currencyName, balance);
    }
    void on_award_failure(std::string_view error) override {
        screen.HandleAwardCurrencyResponseFailure(error);
    }
    void on_spend(std::string_view currencyName, int balance) override {
        screen.HandleSpendCurrencyResponse(currencyName, balance);
    }
    void on_spend_failure(std::string_view error) override {
        screen.HandleSpendCurrencyResponseFailure(error);
    }
    void on_balance(std::string_view currencyName, int balance) override {
        screen.HandleGetCurrencyBalanceResponse(currencyName, balance);
    }
    void on_balance_failure(std::string_view error) override {
        screen.HandleGetCurrencyBalanceResponseFailure(error);
    }
    void on_earned(std::string_view currencyName, int amount) override {
        screen.HandleEarnedCurrency(currencyName, amount);
    }

    Tapjoy_Field& screen;
    platform::Subscription subscription;
};

void Tapjoy_Field::describe(Description<Tapjoy_Field> type) {
    DECLARE(type, TatalGet_PrismTapjoy);
    DECLARE(type, Prepare_Tapjoy, Open_TapjoyOfferWall, Get_Current_PrismTapjoy,
            CheckCurrect_PrismTapjoy, ShowRewardedAd);
    DECLARE(type, HandleAwardCurrencyResponseFailure, HandleSpendCurrencyResponseFailure,
            HandleGetCurrencyBalanceResponseFailure);
}

// Looked up at each call, so no reference to the service is kept here.
platform::OfferWall& Tapjoy_Field::wall() const {
    return engine().services().offer_wall();
}

void Tapjoy_Field::on_start() {
    // Shows the saved high mark until the wall reports a balance. With nothing saved yet, that is
    // 0.
    TatalGet_PrismTapjoy->set_text(std::to_string(save().get_or(keys::Prism_Tapjoy, 0)));
    Prepare_Tapjoy();
}

void Tapjoy_Field::on_enable() {
    note("listening");
    // The header only declares Listener. A shared_ptr can still own it there, since its deleter is
    // fixed here, where the type is complete.
    listener_ = std::make_shared<Listener>(*this);
}

void Tapjoy_Field::on_disable() {
    note("no longer listening");
    // Destroying the listener ends its subscription with it. A balance that arrives after this is
    // not handled here, but the mark stays as it was, so the growth is paid at a later answer.
    listener_.reset();
}

// Has to run before Open_TapjoyOfferWall, which uses the placement made here. An existing
// connection is kept.
void Tapjoy_Field::Prepare_Tapjoy() {
    offerwallPlacement = wall().create_placement(core::offer_wall_placement);
    if (!wall().is_connected()) {
        wall().connect();
    }
}

void Tapjoy_Field::Open_TapjoyOfferWall() {
    engine().log("cc");
    if (wall().is_connected()) {
        // The answer comes as an event, and HandlePlacementRequestSuccess or
        // HandlePlacementContentReady then shows the content.
        wall().request_content(offerwallPlacement);
        engine().log("aa");
    }
    // Content that is already loaded is shown at once, without waiting for those events.
    if (wall().is_content_ready(offerwallPlacement)) {
        wall().show_content(offerwallPlacement);
        engine().log("bb");
    }
}

// Get_Current_PrismTapjoy starts this routine by its name as a string, so a rename must change
// that string too. It only sends the question; the answer arrives in
// HandleGetCurrencyBalanceResponse.
Routine Tapjoy_Field::CheckCurrect_PrismTapjoy() {
    co_await seconds(2.0f);
    wall().request_balance();
}

// The rewarded video.

void Tapjoy_Field::ShowRewardedAd() {
    platform::Adverts& adverts = engine().services().adverts();
    if (adverts.is_ready(video_placement)) {
        // The callback captures `this`, and its subscription is kept in a member of the same
        // object. on_disable does not reset it, unlike the wall's listener, so a video's result is
        // not tied to the screen being active.
        video_ = adverts.show(video_placement,
                              [this](AdvertResult result) { HandleShowResult(result); });
    }
}

// Only a video watched to its end pays, and it pays 1 prism. The other two results are just
// logged.
void Tapjoy_Field::HandleShowResult(AdvertResult result) {
    switch (result) {
        case AdvertResult::Failed:
            engine().log("The ad failed to be shown.");
            break;
        case AdvertResult::Skipped:
            engine().log("The ad was skipped before reaching the end.");
            break;
        case AdvertResult::Finished:
            engine().log("The ad was successfully shown.");
            core::credit(save(), keys::Prism, video_reward);
            platform::play_sound(engine(), {prism_sound});
            break;
    }
}

// The offer wall's events.

void Tapjoy_Field::HandlePlacementRequestSuccess(const Placement& placement) {
    note("request succeeded for {}", placement.name);
    // Other placements may report here too, so the name is compared first. A request can also
    // succeed with no content to show, hence the second test.
    if (placement.name == core::offer_wall_placement && wall().is_content_available(placement)) {
        wall().show_content(placement);
    }
}

void Tapjoy_Field::HandlePlacementRequestFailure(const Placement& placement,
                                                 std::string_view error) {
    note("request failed for {}: {}", placement.name, error);
}

void Tapjoy_Field::HandlePlacementContentReady(const Placement& placement) {
    note("content ready for {}", placement.name);
    if (wall().is_content_available(placement)) {
        wall().show_content(placement);
    } else {
        note("no content for {}", placement.name);
    }
}

void Tapjoy_Field::HandlePlacementContentShow(const Placement& placement) {
    note("content shown for {}", placement.name);
}

void Tapjoy_Field::HandlePlacementContentDismiss(const Placement& placement) {
    note("content dismissed for {}", placement.name);
    // The player may have earned something on the wall, so its closing is the moment to ask for
    // the balance.
    Get_Current_PrismTapjoy();
}

void Tapjoy_Field::HandleOnPurchaseRequest(const Placement& placement, ActionRequest& request,
                                           std::string_view productId) {
    note("{} asks for the purchase of {}", placement.name, productId);
    // Marks the request as dealt with and credits nothing. The wall's prism is paid through the
    // balance alone.
    request.completed = true;
}

void Tapjoy_Field::HandleOnRewardRequest(const Placement& placement, ActionRequest& request,
                                         std::string_view itemId, int quantity) {
    note("{} asks for a reward of {} x {}", placement.name, itemId, quantity);
    request.completed = true;
}

void Tapjoy_Field::HandleVideoStart(const Placement& placement) {
    note("video started in {}", placement.name);
}

void Tapjoy_Field::HandleVideoError(const Placement& placement, std::string_view message) {
    note("video failed in {}: {}", placement.name, message);
}

void Tapjoy_Field::HandleVideoComplete(const Placement& placement) {
    note("video finished in {}", placement.name);
}

void Tapjoy_Field::HandleAwardCurrencyResponse(std::string_view currencyName, int balance) {
    note("awarded {}, balance {}", currencyName, balance);
}

void Tapjoy_Field::HandleAwardCurrencyResponseFailure(std::string_view error) {
    note("awarding failed: {}", error);
}

void Tapjoy_Field::HandleSpendCurrencyResponse(std::string_view currencyName, int balance) {
    note("spent {}, balance {}", currencyName, balance);
}

void Tapjoy_Field::HandleSpendCurrencyResponseFailure(std::string_view error) {
    note("spending failed: {}", error);
}

// The saved number is the highest balance paid so far and never falls. With 10 saved, a balance of
// 15 saves 15 and credits 5. A later 12 leaves 15 saved and pays nothing, and 18 after that
// credits 3. Without the mark, each answer would pay the whole balance again.
void Tapjoy_Field::HandleGetCurrencyBalanceResponse(std::string_view currencyName, int balance) {
    note("balance of {} is {}", currencyName, balance);
    const int credited = save().get_or(keys::Prism_Tapjoy, 0);
    save().set(keys::Prism_Tapjoy, std::max(credited, balance));
    if (credited < balance) {
        // The difference is taken as a core::Whole and brought back into range by core::saturated,
        // not worked out in plain int.
        core::credit(save(), keys::Prism, core::saturated(core::Whole{balance} - credited));
        platform::play_sound(engine(), {prism_sound});
    }
    // Shows the reported balance, not the mark, so the label can go down where the mark does not.
    TatalGet_PrismTapjoy->set_text(std::to_string(balance));
}

void Tapjoy_Field::HandleGetCurrencyBalanceResponseFailure(std::string_view error) {
    note("asking for the balance failed: {}", error);
}

// Only shows the wall's notice. The amount is not credited here, since the next balance answer
// includes it and paying both would count it twice.
void Tapjoy_Field::HandleEarnedCurrency(std::string_view currencyName, int amount) {
    note("earned {} x {}", currencyName, amount);
    wall().show_earned_notice();
}

}  // namespace rewards_shops
