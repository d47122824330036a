/*
 * Builds the pay table by copying a template once per picture, from the last symbol to the first,
 * and filling in the copy's picture and texts.
 */
#include "slot_machine/pay_table.h"

#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "slot_machine/pay_data.h"

namespace slot_machine {

void PayItem::describe(Description<PayItem> type) {
    DECLARE(type, sprite, labels);
}

void PayTable::describe(Description<PayTable> type) {
    DECLARE(type, sprites);
    DECLARE(type, DrawPayTable);
}

// Adds entries without removing earlier ones, so call it once. The template needs a PayItem with
// at least four labels, and there may be no more pictures than symbols in PayData.
void PayTable::DrawPayTable(Ref<Object> item_template) {
    constexpr int paying_lengths = 3;
    for (int symbol = static_cast<int>(sprites.size()) - 1; symbol >= 0; --symbol) {
        Object& copy = item_template->copy(&object());
        copy.set_scale(1);
        copy.set_position(Vec3{0});
        PayItem& item = copy.get<PayItem>();
        item.sprite->picture = sprites[symbol];
        for (int row = 0; row < paying_lengths; ++row) {
            const int cells = reel_count - row;
            // Symbol 7 gives "5x - 150", "4x - 50" and "3x - 10"; the fourth label is blanked.
            item.labels.at(row)->set_text(
                fmt::format("{}x - {}", cells, PayData::pay(symbol, cells)));
        }
        item.labels.at(paying_lengths)->set_text("");
    }
}

}  // namespace slot_machine
