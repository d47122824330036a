/*
 * Gives the collection's controllers their shared services, and gives those with an upgrade button
 * the whole course of an upgrade. The services are looked up by name in on_create, so a derived
 * class that overrides it has to call its base's version. An upgrade is first offered with its
 * price and odds; attempt_upgrade then lets roll_upgrade decide, and ends in a refusal or in one
 * of two overlays.
 */
#include "collections/collection_screen.h"

#include "collections/captions.h"
#include "core/holders.h"
#include "core/parser.h"
#include "core/status_manager.h"
#include "core/vfx.h"
#include "platform/audio/sound.h"
#include "platform/render/label.h"
#include "platform/render/particles.h"
#include "platform/scene/describe.h"
#include "rewards_shops/reward_text.h"

namespace collections {

void CollectionScreen::describe(Description<CollectionScreen> type) {
    CenterMessage::describe(type);
    DECLARE(type, Parser, StatusManager, VFX);
    DECLARE(type, DeleteAllchilds);
}

void CollectionScreen::on_create() {
    Parser = find<core::Parser>("Parser");
    StatusManager = find<core::StatusManager>("StatusManager");
    VFX = find<core::VFX>("VFX");
}

void CollectionScreen::DeleteAllchilds(Ref<Object> pObj) {
    core::clear_holder(pObj);
}

void UpgradeScreen::describe(Description<UpgradeScreen> type) {
    CollectionScreen::describe(type);
    DECLARE(type, Reward_Text, Chance_T, Sparkles);
    DECLARE(type, OK_Internet);
}

void UpgradeScreen::on_create() {
    CollectionScreen::on_create();
    Reward_Text = find<rewards_shops::Reward_Text>("Reward_Text");
}

bool UpgradeScreen::OK_Internet() {
    return core::has_network(engine());
}

void UpgradeScreen::attempt_upgrade(const UpgradeKind& kind, const std::string& id) {
    const UpgradeResult result = roll_upgrade(engine(), Parser->Smelting_List, id, kind.record);
    // A refusal means that there is no result to show, so no overlay starts. A null one means that
    // `won` and `step` can be read.
    if (result.refusal != nullptr) {
        refuse(result.refusal);
        return;
    }
    hide_message();
    rewards_shops::Reward_Text& overlays = *Reward_Text;
    // The overlay routines take the id by value, so they keep their own copy when they run on
    // after this call has returned.
    start(result.won ? (overlays.*kind.success)(id, result.step) : (overlays.*kind.failure)(id));
}

int UpgradeScreen::show_upgrade_offer(Label& price, int step) {
    const core::Table& steps = Parser->Smelting_List;
    int cost = 0;
    // Row `step + 1` describes the step on offer. In a table of 6 rows, step 4 offers row 5; step
    // 5 has no next row, so the price stays 0 and the odds give way to the "Collection_Max" term.
    if (step < steps.size() - 1) {
        cost = steps[step + 1].number("Cost");
        show_after_term(*Chance_T, "Collection_Chance",
                        fmt::format("{}%", upgrade_chance(steps[step + 1])));
    } else {
        Chance_T->set_term("Collection_Max");
    }
    show_number(price, cost);
    return cost;
}

void UpgradeScreen::celebrate(const char* sound) {
    platform::play_sound(engine(), {sound});
    Sparkles->play();
}

}  // namespace collections
