/*
 * Words the failure for a reference that cannot be used, telling a destroyed target from an unset
 * one.
 */
#include "platform/scene/ref.h"

#include "platform/failure.h"
#include "platform/scene/type_name.h"

namespace platform {

void AnyRef::fail_use(const std::type_info& type) const {
    fail("used a reference to {} that {}", type_name(type),
         is_destroyed() ? "was destroyed" : "is not set");
}

}  // namespace platform
