#pragma once

#include <functional>
#include <string_view>

#include "platform/services/subscription.h"

namespace platform {

enum class AdvertResult { Failed, Skipped, Finished };

/// Video adverts. An empty placement name stands for the default placement.
class Adverts {
public:
    virtual ~Adverts() = default;

    virtual bool is_ready(std::string_view placement = {}) const = 0;

    /// The result arrives in a later frame, once the advert has left the screen.
    virtual Subscription show(std::string_view placement,
                              std::function<void(AdvertResult)> on_result) = 0;

    /// Shows the default placement, whatever comes of it.
    void show() {
        show({}, [](AdvertResult) {}).cancel();
    }
};

}  // namespace platform
