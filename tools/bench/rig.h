#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bench/meters.h"
#include "platform/render/screen.h"
#include "playtest/driver.h"

namespace bench {

struct FrameCost {
    Cost logic;
    Cost drawing;
    /// Requests to write to disk.
    long writes = 0;
};

/// The real game with an off-screen window, in which every frame is drawn to the end and timed.
class Rig : public playtest::Driver {
public:
    explicit Rig(playtest::Options options = {});

    /// Gives a new save every card, weapon and pet, a full deck and a story well under way.
    void own_everything();

    /// One frame as the player's window runs it. A logged failure is thrown.
    FrameCost play_frame();
    void play_frames(int count);
    /// Asks for a scene as a button does, and plays up to and including its first drawn frame.
    void change_scene(std::string_view name);

    // These take effect in the next frame that is played.
    void put_finger(playtest::Point point);
    void lift_finger();

    /// The floor of drawing: milliseconds of processor time for one blended full-screen picture.
    double time_layer();

    double texture_mebibytes() const;

private:
    platform::Window window_{{.title = "bench", .offscreen = true}};
    platform::Screen screen_{engine(), window_};
};

/// Every scene of the game's data.
std::vector<std::string> scene_names();

}  // namespace bench
