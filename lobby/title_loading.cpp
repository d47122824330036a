#include "lobby/title_loading.h"

#include "core/scenes.h"
#include "platform/scene/describe.h"
#include "platform/widgets/bar.h"

namespace lobby {

namespace {

/// Where the progress of a load that is held back comes to rest.
constexpr float ready_progress = 0.9f;

}  // namespace

void Title_Loading::describe(Description<Title_Loading> type) {
    DECLARE(type, slider, IsDone);
    DECLARE(type, StartLoad);
}

void Title_Loading::on_start() {
    start("StartLoad", std::string{core::scenes::title});
}

Routine Title_Loading::StartLoad(std::string scene) {
    load_ = engine().load_scene_in_background(scene);
    load_->held_back = true;
    if (IsDone) {
        co_return;
    }
    IsDone = true;
    while (load_->progress < ready_progress) {
        slider->set_value(load_->progress);
        co_await next_frame();
    }
}

}  // namespace lobby
