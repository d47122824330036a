#pragma once

#include "samples/first_person/kit.h"

namespace samples {

/// Once the player is gone, frees the cursor and offers another try.
class TryAgainNotice : public KitBehaviour {
public:
    static void describe(Description<TryAgainNotice> type);

    Ref<Object> player;
    Ref<Object> window;

    void TryAgain();

private:
    void on_frame() override;
};

}  // namespace samples
