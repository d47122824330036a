#pragma once

#include "collections/upgrade_roll.h"
#include "core/center_message.h"

namespace rewards_shops {
class Reward_Text;
}

namespace collections {

/// What every controller of a collection has: the persistent services and centre messages.
class CollectionScreen : public core::CenterMessage {
public:
    static void describe(Description<CollectionScreen> type);

    Ref<core::Parser> Parser;
    Ref<core::StatusManager> StatusManager;
    Ref<core::VFX> VFX;

    void DeleteAllchilds(Ref<Object> pObj);

protected:
    void on_create() override;
};

/// A controller with an upgrade button: the card popup, the weapon screen and the pet screen.
class UpgradeScreen : public CollectionScreen {
public:
    static void describe(Description<UpgradeScreen> type);

    Ref<rewards_shops::Reward_Text> Reward_Text;
    /// The odds of the next step.
    Ref<Label> Chance_T;
    /// Bursts around the item when it is raised or equipped.
    Ref<platform::Particles> Sparkles;

    bool OK_Internet();

protected:
    /// One kind of item's record, and its two result overlays.
    struct UpgradeKind {
        const UpgradeRecord& record;
        Routine (rewards_shops::Reward_Text::*success)(std::string, int);
        Routine (rewards_shops::Reward_Text::*failure)(std::string);
    };

    void on_create() override;

    /// Rolls, and shows the result's overlay or says why not.
    void attempt_upgrade(const UpgradeKind& kind, const std::string& id);
    /// Shows the price and the odds of the step after `step`. Gives the price, 0 at the last step.
    int show_upgrade_offer(Label& price, int step);
    void celebrate(const char* sound);
};

}  // namespace collections
