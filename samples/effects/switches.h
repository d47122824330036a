#pragma once

#include <array>

#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace samples {

using namespace platform::vocabulary;

/// Shows those of up to sixty objects whose connection value is the selected one.
class ObjectSetActive : public Behaviour {
public:
    static void describe(Description<ObjectSetActive> type);

    static constexpr int pair_count = 60;

    ObjectSetActive();

    float Selected = 0;
    /// Scenes set these as `object_1` to `object_60` and `connection_1` to `connection_60`.
    std::array<Ref<Object>, pair_count> objects;
    std::array<float, pair_count> connections{};

    void AdjustSelected(float newSelected) { Selected = newSelected; }

private:
    void on_frame() override;
};

/// Shows the next of its models at each press.
class change_model : public Behaviour {
public:
    static void describe(Description<change_model> type);

    /// What all the switches of a game share.
    struct Shared : platform::System {
        /// The model that was shown last.
        Ref<Object> actual_go;
    };

    std::vector<Ref<Object>> models = std::vector<Ref<Object>>(5);
    int active_model = 0;

    void OnPress(bool pressed);
};

/// The keys 1 and 2 load the first and the second scene.
class sceneController : public Behaviour {
public:
    static void describe(Description<sceneController>) {}

private:
    void on_frame() override;
};

}  // namespace samples
