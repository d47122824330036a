#pragma once

#include <fmt/core.h>

#include <memory>

#include "platform/services/adverts.h"
#include "platform/services/offer_wall.h"
#include "rewards_shops/vocabulary.h"

namespace rewards_shops {

/// The field's free prism: what the offer wall's balance grows by, and one for each video watched.
class Tapjoy_Field : public Behaviour {
public:
    static void describe(Description<Tapjoy_Field> type);

    using ActionRequest = platform::ActionRequest;
    using Placement = platform::Placement;

    void Prepare_Tapjoy();
    void Open_TapjoyOfferWall();
    void Get_Current_PrismTapjoy() { start("CheckCurrect_PrismTapjoy"); }
    /// Gives the service a moment to count, then asks it for the balance.
    Routine CheckCurrect_PrismTapjoy();

    void ShowRewardedAd();
    void HandleShowResult(platform::AdvertResult result);

    // What the offer wall says, heard only while this behaviour is active.

    void HandlePlacementRequestSuccess(const Placement& placement);
    void HandlePlacementRequestFailure(const Placement& placement, std::string_view error);
    void HandlePlacementContentReady(const Placement& placement);
    void HandlePlacementContentShow(const Placement& placement);
    void HandlePlacementContentDismiss(const Placement& placement);
    void HandleOnPurchaseRequest(const Placement& placement, ActionRequest& request,
                                 std::string_view productId);
    void HandleOnRewardRequest(const Placement& placement, ActionRequest& request,
                               std::string_view itemId, int quantity);
    void HandleVideoStart(const Placement& placement);
    void HandleVideoError(const Placement& placement, std::string_view message);
    void HandleVideoComplete(const Placement& placement);
    void HandleAwardCurrencyResponse(std::string_view currencyName, int balance);
    void HandleAwardCurrencyResponseFailure(std::string_view error);
    void HandleSpendCurrencyResponse(std::string_view currencyName, int balance);
    void HandleSpendCurrencyResponseFailure(std::string_view error);
    /// Pays whatever the balance has grown by over the highest that was paid before.
    void HandleGetCurrencyBalanceResponse(std::string_view currencyName, int balance);
    void HandleGetCurrencyBalanceResponseFailure(std::string_view error);
    void HandleEarnedCurrency(std::string_view currencyName, int amount);

    Placement offerwallPlacement;
    /// The balance that the wall last reported.
    Ref<platform::Label> TatalGet_PrismTapjoy;

private:
    struct Listener;

    void on_start() override;
    void on_enable() override;
    void on_disable() override;

    platform::OfferWall& wall() const;

    template <class... Arguments>
    void note(fmt::format_string<Arguments...> line, Arguments&&... arguments) const {
        engine().log("Offer wall: " + fmt::format(line, std::forward<Arguments>(arguments)...));
    }

    /// Unset while nothing is to be heard.
    std::shared_ptr<Listener> listener_;
    platform::Subscription video_;
};

}  // namespace rewards_shops
