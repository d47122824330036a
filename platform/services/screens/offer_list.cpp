/*
 * Fills the offer wall's window and its rows by reading the local wall every frame, so they need
 * no listener. Buttons act on the wall alone; the window goes away when ServiceScreens finds the
 * wall no longer showing.
 */
#include "platform/services/screens/offer_list.h"

#include "platform/failure.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"
#include "platform/services/local/local_services.h"
#include "platform/services/services.h"

namespace platform {

namespace {

LocalOfferWall& wall_of(Engine& engine) {
    return engine.services().local().offer_wall;
}

const Offer& offer_at(int index) {
    // The index comes from a row's public field, and the span's own indexing checks nothing.
    if (index < 0 || index >= std::ssize(LocalOfferWall::offers())) {
        fail("there is no offer {}", index);
    }
    return LocalOfferWall::offers()[index];
}

}  // namespace

void OfferList::describe(Description<OfferList> type) {
    DECLARE(type, balance, close);
}

void OfferList::close() {
    wall_of(engine()).close();
}

void OfferList::on_frame() {
    balance->set_text(std::to_string(wall_of(engine()).balance()));
}

void OfferRow::describe(Description<OfferRow> type) {
    DECLARE(type, index, title, detail, reward, button, taken_mark, take);
}

void OfferRow::take() {
    // The wall checks again whether the offer can be taken, so a repeated press pays nothing
    // extra.
    wall_of(engine()).take(offer_at(index));
}

void OfferRow::on_create() {
    const Offer& offer = offer_at(index);
    title->set_term(offer.name);
    detail->set_term(offer.daily ? "offer.daily" : "offer.once");
    reward->set_text(fmt::format("+{}", offer.reward));
    on_frame();
}

void OfferRow::on_frame() {
    // Asked each frame, so a daily offer's button returns when the date changes with the window
    // open.
    const bool open = wall_of(engine()).can_take(offer_at(index));
    button->set_shown(open);
    taken_mark->set_shown(!open);
}

}  // namespace platform
