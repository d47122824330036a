#pragma once

#include <optional>

#include "rewards_shops/vocabulary.h"

namespace rewards_shops {

/// The gamble's play gold and bet. Both start from the scene's values and are never saved.
class Slot_UI : public Behaviour {
public:
    static void describe(Description<Slot_UI> type);

    void Bet_Up();
    /// Stops at 0.
    void BET_Down();

    Ref<platform::Label> L_CurGold;
    Ref<platform::Label> L_BetGold;
    int Curgold = 0;
    int Betgold = 0;

private:
    void on_frame() override;

    std::optional<int> shown_gold_;
    std::optional<int> shown_bet_;
};

}  // namespace rewards_shops
