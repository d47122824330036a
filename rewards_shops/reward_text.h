#pragma once

#include "rewards_shops/vocabulary.h"

namespace rewards_shops {

/// The reward overlays, on the persistent object "Reward_Text".
class Reward_Text : public Behaviour {
public:
    static void describe(Description<Reward_Text>) {}

private:
    void on_start() override { object().keep_across_scenes(); }
};

}  // namespace rewards_shops
