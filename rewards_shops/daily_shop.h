#pragma once

#include "rewards_shops/vocabulary.h"

namespace core {
class Parser;
}

namespace platform {
class Sprite;
}

namespace rewards_shops {

/// A panel of the shop that shows three cards, drawn anew each day. It sells nothing.
class DailyShop : public Behaviour {
public:
    static void describe(Description<DailyShop> type);

    /// Draws new offers when the day of the month has changed, then shows the offers.
    void CheckTime();
    void Choice();
    void Do_DailyShop();

    Ref<core::Parser> Parser;
    Ref<Object> Parent;
    // `Templet` is filled in and copied for each offer.
    Ref<Object> Templet;
    Ref<platform::Sprite> CharacterFace;
    Ref<platform::Label> CharacterName;
    Ref<platform::Image> BoundColor;
    Ref<platform::Label> Cost_T;
    /// A card of an unknown rarity keeps that of the offer before it.
    int Cost = 0;

private:
    void on_start() override;
};

}  // namespace rewards_shops
