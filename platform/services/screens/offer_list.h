#pragma once

#include "platform/render/label.h"

namespace platform {

/// The offer wall's window.
class OfferList : public Component {
public:
    static void describe(Description<OfferList> type);

    Ref<Label> balance;

    void close();

private:
    void on_create() override { on_frame(); }
    void on_frame() override;
};

/// One offer in that window.
class OfferRow : public Component {
public:
    static void describe(Description<OfferRow> type);

    /// Its place among the wall's offers.
    int index = 0;
    Ref<Label> title;
    Ref<Label> detail;
    Ref<Label> reward;
    Ref<Object> button;
    Ref<Object> taken_mark;

    void take();

private:
    void on_create() override;
    void on_frame() override;
};

}  // namespace platform
