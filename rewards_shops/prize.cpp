/*
 * Turns a prize's id into the saved count, picture and name term that fit its kind, and pays
 * prizes out. `grant` credits the same key that `prize_key` returns, so whatever checks or shows
 * that count sees the payment.
 */
#include "rewards_shops/prize.h"

#include "core/items.h"
#include "core/online.h"
#include "core/wallet.h"
#include "platform/scene/engine.h"

namespace rewards_shops {

using core::ItemKind;
namespace keys = core::keys;

platform::Key<int> prize_key(std::string_view id) {
    return core::kind_of(id) == ItemKind::Currency ? keys::currency(id) : keys::owned(id);
}

std::string prize_icon(std::string_view id) {
    return core::kind_of(id) == ItemKind::Character ? core::face_picture(id)
                                                    : core::icon_picture(id);
}

std::string prize_term(const std::string& id) {
    return core::kind_of(id) == ItemKind::Currency ? id : core::name_term(id);
}

bool grant(platform::Engine& engine, const Prize& prize) {
    platform::SaveStore& save = engine.save();
    const platform::Key<int> count = prize_key(prize.id);
    // Has to be read before the credit below, which raises the count and would hide that this was
    // the first copy.
    const bool is_new_card = core::kind_of(prize.id) == ItemKind::Character && save.get(count) < 1;

    core::push_to_cloud(engine, keys::Prism);
    if (is_new_card) {
        // What crediting the shared counter returns is stored as this card's own place. Both
        // values then go to the cloud, so that the counter and the card agree there.
        save.set(keys::get_order(prize.id), core::credit(save, keys::GetOrder, 1));
        core::push_to_cloud(engine, keys::GetOrder);
        core::push_to_cloud(engine, keys::get_order(prize.id));
    }
    core::credit(save, count, prize.amount);
    core::push_to_cloud(engine, count);
    return is_new_card;
}

}  // namespace rewards_shops
