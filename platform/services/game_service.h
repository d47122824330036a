#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/services/subscription.h"

namespace platform {

/// Leaderboards and achievements. Their identifiers are the settings "leaderboard.*" and
/// "achievement.*".
class GameService {
public:
    virtual ~GameService() = default;

    /// The answer, whether the player is signed in, arrives in a later frame.
    virtual Subscription sign_in(std::function<void(bool)> on_answer) = 0;

    /// The service keeps the highest score and the furthest progress that it has been told.
    virtual void report_score(std::string_view leaderboard, std::int64_t score) = 0;
    virtual void report_progress(std::string_view achievement, int percent) = 0;

    virtual std::optional<std::int64_t> best_score(std::string_view leaderboard) const = 0;
    virtual int progress(std::string_view achievement) const = 0;

    /// Open the service's own screens.
    virtual void show_leaderboards() = 0;
    virtual void show_achievements() = 0;
};

}  // namespace platform
