#pragma once

#include "platform/scene/behaviour.h"
#include "support/game.h"

namespace test {

/// Notes what is called on it, for scenes that a test writes.
class Recorder : public platform::Behaviour {
public:
    static void describe(platform::Description<Recorder> type);

    std::vector<std::string> notes;
    float number = 0;
    std::vector<platform::Ref<platform::Component>> parts;
    platform::Ref<platform::Object> other;

    void note(std::string text) { notes.push_back(std::move(text)); }
    void note_number(float value) { note(fmt::format("{}", value)); }
    /// Saves a random number below a million under "Roll".
    void roll();
};

/// Passes the pointer's messages on to the recorder on the object "Recorder".
class TouchRecorder : public platform::Behaviour {
public:
    static void describe(platform::Description<TouchRecorder> type);

    void OnPress(bool down) { note(down ? "down" : "up"); }
    void OnDrag(platform::Vec2 step) { note(fmt::format("drag {} {}", step.x, step.y)); }
    void OnClick() { note("click"); }

private:
    void note(std::string text) { find<Recorder>("Recorder")->note(std::move(text)); }
};

/// A scene of the test's own, with an object "Recorder" ahead of the given ones.
class RecordedGame : public Game {
public:
    explicit RecordedGame(std::string_view objects, playtest::Options options = {},
                          Files files = {});

    /// What was noted since the last time of asking, joined by ", ".
    std::string notes();
};

}  // namespace test
