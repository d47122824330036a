#pragma once

#include <vector>

#include "platform/render/fields.h"
#include "slot_machine/vocabulary.h"

namespace slot_machine {

/// One entry of the pay table: a symbol and its lines of text.
class PayItem : public Behaviour {
public:
    static void describe(Description<PayItem> type);

    Ref<Image> sprite;
    std::vector<Ref<Label>> labels;
};

/// Lists what each symbol pays, the highest first. The scene lays the entries out.
class PayTable : public Behaviour {
public:
    static void describe(Description<PayTable> type);

    /// A picture for each symbol.
    std::vector<platform::Picture> sprites;

    void DrawPayTable(Ref<Object> item_template);
};

}  // namespace slot_machine
