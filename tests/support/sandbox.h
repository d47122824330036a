#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "support/temporary_folder.h"

namespace test {

/// A bare engine for a small scene written in the test, with the shipped data behind its own
/// files. A failure that the test has not taken from the engine fails the test.
class Sandbox {
public:
    using Files = std::vector<std::pair<std::string, std::string>>;

    /// `objects` is what stands between <Scene> and </Scene>. The scene is loaded and has run one
    /// frame. `add_classes` may register the test's own components.
    explicit Sandbox(std::string_view objects, const Files& files = {},
                     void (*add_classes)(platform::Registry&) = nullptr);
    ~Sandbox();

    platform::Engine& engine() { return *engine_; }

    /// Runs frames for that long, at least one.
    void wait(float seconds = 0, int frames_per_second = 60);

    /// The first object of that name, shown or not.
    platform::Object& object(std::string_view name);

    template <class T>
    T& get(std::string_view object_name) {
        return object(object_name).get<T>();
    }

private:
    TemporaryFolder folder_;
    platform::Registry registry_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace test
