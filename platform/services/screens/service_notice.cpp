/*
 * Describes the notice's message and close action to the scene system.
 */
#include "platform/services/screens/service_notice.h"

#include "platform/scene/describe.h"

namespace platform {

void ServiceNotice::describe(Description<ServiceNotice> type) {
    DECLARE(type, message, close);
}

}  // namespace platform
