/*
 * Keeps scores and progress in the save store under prefixed keys, and answers sign-in through the
 * shared queue. Reports read the stored value first and write back the better one, so a record
 * never falls.
 */
#include "platform/services/local/local_game_service.h"

#include <algorithm>

#include "platform/services/local/answers.h"
#include "platform/services/network.h"
#include "platform/storage/save_store.h"

namespace platform {

namespace {

Key<std::int64_t> score_key(std::string_view leaderboard) {
    return Key<std::int64_t>{"score.", leaderboard};
}

Key<int> progress_key(std::string_view achievement) {
    return Key<int>{"progress.", achievement};
}

}  // namespace

Subscription LocalGameService::sign_in(std::function<void(bool)> on_answer) {
    const auto callback = std::make_shared<std::function<void(bool)>>(std::move(on_answer));
    // Reachability is read now, so a network change before delivery does not alter the answer.
    answers_.post<bool>(callback, network_.reachable());
    return Subscription{callback};
}

void LocalGameService::report_score(std::string_view leaderboard, std::int64_t score) {
    // With no record yet, the fallback is the new score itself, so even a negative first score is
    // stored.
    records_.set(score_key(leaderboard), std::max(score, best_score(leaderboard).value_or(score)));
}

void LocalGameService::report_progress(std::string_view achievement, int percent) {
    // The stored progress is the lower bound: after 60, a report of 40 stays 60 and one of 130
    // becomes 100.
    records_.set(progress_key(achievement), std::clamp(percent, progress(achievement), 100));
}

std::optional<std::int64_t> LocalGameService::best_score(std::string_view leaderboard) const {
    const Key<std::int64_t> key = score_key(leaderboard);
    return records_.has(key) ? std::optional{records_.get(key)} : std::nullopt;
}

int LocalGameService::progress(std::string_view achievement) const {
    return records_.get_or(progress_key(achievement), 0);
}

}  // namespace platform
