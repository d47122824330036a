#pragma once

#include "platform/render/label.h"

namespace platform {

/// A message from the save or a service, which stays until the player closes it.
class ServiceNotice : public Component {
public:
    static void describe(Description<ServiceNotice> type);

    Ref<Label> message;

    void close() { object().destroy(); }
};

}  // namespace platform
