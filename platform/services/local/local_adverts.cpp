/*
 * Shows one clip at a time, tracked by a flag that the clip's screen follows and clears through
 * close. Results go through the shared answer queue, so a callback never runs inside show or
 * close.
 */
#include "platform/services/local/local_adverts.h"

#include <utility>

#include "platform/services/local/answers.h"
#include "platform/services/network.h"

namespace platform {

bool LocalAdverts::is_ready(std::string_view) const {
    return network_.reachable() && !showing_;
}

Subscription LocalAdverts::show(std::string_view placement, Callback on_result) {
    const auto callback = std::make_shared<Callback>(std::move(on_result));
    if (is_ready(placement)) {
        showing_ = true;
        // Only a weak pointer is kept: if the caller drops the subscription, the result is
        // discarded on delivery.
        on_result_ = callback;
    } else {
        answers_.post<AdvertResult>(callback, AdvertResult::Failed);
    }
    return Subscription{callback};
}

void LocalAdverts::close(AdvertResult result) {
    // Clearing the flag first makes the first result final; a later close posts nothing.
    if (std::exchange(showing_, false)) {
        answers_.post(on_result_, result);
    }
}

}  // namespace platform
