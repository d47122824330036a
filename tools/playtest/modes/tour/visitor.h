#pragma once

#include "core/keys.h"
#include "platform/failure.h"
#include "playtest/driver.h"
#include "playtest/modes/tour/journal.h"

namespace playtest::tour {

namespace keys = core::keys;

/// The game on one leg of the tour. It begins at the title, in the language that was asked for.
class Visitor : public Driver {
public:
    /// Long enough for a window to appear, or a scene to fade in.
    static constexpr double settling_seconds = 1.5;

    Visitor(const Options& options, Journal& journal, std::string leg);

    /// Lets the screen settle, then checks it and takes its picture.
    void stop(std::string_view name, double after_seconds = settling_seconds);
    /// The same for a screen that goes on by itself, and so needs no control.
    void glimpse(std::string_view name, double after_seconds = 0);
    /// The checks alone, for a screen too like the last to be worth a picture.
    void check();
    /// Taps a control, and stops at what that shows.
    void visit(std::string_view handler, std::string_view name,
               double after_seconds = settling_seconds);

    /// Waits for a control to come within reach, and taps it.
    void go(std::string_view handler, int index = 0);
    void go_to_object(std::string_view name);
    void wait_for(std::string_view handler);
    void wait_for_object(std::string_view name);

    template <class T>
    void put(const platform::Key<T>& key, typename platform::Key<T>::Value value) {
        engine().save().set(key, std::move(value));
    }
    /// Makes the save that of a player who has cleared so many stages, and has the heroes, weapons,
    /// pets and savings to show for it.
    void advance_to(int stage);
    /// Loads the lobby, and leaves it by that handler of the bottom bar.
    void open_tab(std::string_view handler);

    void complain(const std::string& complaint);
    void report_failures();

private:
    void speak(const std::string& language);

    Journal& journal_;
    std::string leg_;
};

}  // namespace playtest::tour
