#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Takes note of how the game is played.
class Analytics {
public:
    using Values = std::vector<std::pair<std::string, std::int64_t>>;

    virtual ~Analytics() = default;

    virtual void send(std::string_view event, const Values& values) = 0;
};

}  // namespace platform
