/*
 * Makes both recorder classes usable in a scene's markup by adding them to the game's own classes,
 * and puts a Recorder object ahead of the test's objects.
 */
#include "support/recorder.h"

#include <fmt/format.h>

#include "app/game.h"
#include "platform/scene/describe.h"

namespace test {

using namespace platform;

namespace {

playtest::Options with_recorders(playtest::Options options) {
    // Built on first use and then shared; it is static because the options keep just a pointer to
    // it.
    static const Registry registry = [] {
        Registry classes;
        app::register_everything(classes);
        classes.add<Recorder, TouchRecorder>();
        return classes;
    }();
    options.registry = &registry;
    return options;
}

}  // namespace

void Recorder::describe(Description<Recorder> type) {
    DECLARE(type, notes, number, parts, other);
    DECLARE(type, note, note_number, roll);
}

void Recorder::roll() {
    save().set(Key<int>{"Roll"}, random().range(0, 1'000'000));
}

void TouchRecorder::describe(Description<TouchRecorder> type) {
    DECLARE(type, OnPress, OnDrag, OnClick);
}

RecordedGame::RecordedGame(std::string_view objects, playtest::Options options, Files files)
    : Game(fmt::format(R"(<Recorder name="Recorder"/>{})", objects),
           with_recorders(std::move(options)), std::move(files)) {}

std::string RecordedGame::notes() {
    // Leaves an empty list behind, so a second call with nothing noted in between returns an empty
    // string.
    const auto notes = std::exchange(find<Recorder>("Recorder").notes, {});
    return fmt::format("{}", fmt::join(notes, ", "));
}

}  // namespace test
