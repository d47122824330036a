#pragma once

namespace platform {

/// The number held to the range from 0 to 1; what is not a number gives 0.
constexpr float as_share(float number) {
    return number > 1 ? 1 : number > 0 ? number : 0;
}

}  // namespace platform
