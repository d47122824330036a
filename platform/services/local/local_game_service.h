/*
 * A game service over borrowed storage, in which opening a screen merely sets a state.
 * ServiceScreens polls that state and creates or destroys the matching window, and the window's
 * close action resets it.
 */
#pragma once

#include "platform/services/game_service.h"

namespace platform {

class Answers;
class Network;
class SaveStore;

/// A game service that keeps the player's best scores and achievements on this device.
class LocalGameService : public GameService {
public:
    // Holding one value rather than two flags means the two windows are never wanted together.
    enum class Screen { None, Leaderboards, Achievements };

    LocalGameService(SaveStore& records, Answers& answers, const Network& network)
        : records_(records), answers_(answers), network_(network) {}

    Subscription sign_in(std::function<void(bool)> on_answer) override;
    void report_score(std::string_view leaderboard, std::int64_t score) override;
    void report_progress(std::string_view achievement, int percent) override;
    std::optional<std::int64_t> best_score(std::string_view leaderboard) const override;
    int progress(std::string_view achievement) const override;
    void show_leaderboards() override { screen_ = Screen::Leaderboards; }
    void show_achievements() override { screen_ = Screen::Achievements; }

    Screen screen() const { return screen_; }
    void close_screen() { screen_ = Screen::None; }

private:
    // Shared with the offer wall, so the keys of both must stay distinct. All three references
    // must outlive this object.
    SaveStore& records_;
    Answers& answers_;
    const Network& network_;
    Screen screen_ = Screen::None;
};

}  // namespace platform
