/*
 * Supplies the component and the sandbox that the scene tests share. Probe writes each lifecycle
 * call to the Diary of its engine, and ProbeScene registers Probe before the scene text is read,
 * then hands out probes and the diary. Because the diary belongs to the engine, probes of separate
 * scenes do not mix.
 */
#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/binding.h"
#include "platform/scene/describe.h"
#include "support/sandbox.h"

namespace test {

using namespace platform::vocabulary;

/// What the probes of one engine did, in order.
struct Diary : platform::System {
    std::string lines;
};

enum class Mood { Calm, Wild };
// Scene files use these words as values, and a wrong one is answered with this list.
constexpr std::string_view enumerators(Mood) {
    return "Calm Wild";
}

/// A behaviour with a field of each sort that notes every call it gets.
class Probe : public Behaviour {
public:
    static void describe(Description<Probe> type) {
        // Declared fields can be set as attributes in a scene file, and the methods below can be
        // reached by name from actions, messages and start.
        DECLARE(type, count, mood, words, other, friends, pair, action, fails_each_frame);
        DECLARE(type, Add, Tick, HideAndGoOn);
    }

    int count = 0;
    Mood mood = Mood::Calm;
    std::string words;
    Ref<Object> other;
    std::vector<Ref<Probe>> friends;
    std::array<float, 2> pair{};
    platform::Bindings action;
    bool fails_each_frame = false;

    void Add(int amount) { count += amount; }

    Routine Tick(float pause) {
        while (true) {
            // Counting comes before the pause, so the first count happens as soon as the routine
            // starts.
            ++count;
            co_await seconds(pause);
        }
    }

    Routine HideAndGoOn() {
        hide();
        count = 1;
        co_await next_frame();
        count = 2;
    }

private:
    void note(std::string_view call) {
        engine().system<Diary>().lines += fmt::format("{}:{} ", object().name(), call);
    }
    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_start() override { note("start"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    void on_frame() override {
        if (fails_each_frame) {
            // A reference to a destroyed object throws here, so the frame is not noted.
            other->show();
        }
        note("frame");
    }
};

class ProbeScene : public Sandbox {
public:
    explicit ProbeScene(std::string_view objects, const Files& files = {})
        : Sandbox(objects, files, [](platform::Registry& registry) { registry.add<Probe>(); }) {}

    Probe& probe(std::string_view name) { return get<Probe>(name); }
    // Taking the diary also empties it, so the next call returns just what was noted since.
    std::string take_diary() { return std::exchange(engine().system<Diary>().lines, {}); }
};

}  // namespace test
