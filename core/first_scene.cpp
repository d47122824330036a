/*
 * Readies the cloud store, then starts a routine that loads the title in the background and copies
 * its progress to the bar once a frame.
 */
#include "core/first_scene.h"

#include "core/scenes.h"
#include "platform/scene/describe.h"
#include "platform/services/services.h"
#include "platform/widgets/bar.h"

namespace core {

void FirstScene::describe(Description<FirstScene> type) {
    DECLARE(type, Bar, Bar_Ob);
    DECLARE(type, IE_NextLoadLevel);
}

void FirstScene::on_start() {
    engine().services().cloud().initialise();
    start("IE_NextLoadLevel");
}

Routine FirstScene::IE_NextLoadLevel() {
    const auto load = engine().load_scene_in_background(scenes::title);
    while (!load->done) {
        Bar_Ob->show();
        Bar->set_value(load->progress);
        co_await next_frame();
    }
    // The loop leaves as soon as the load is done, without showing that last progress, so the bar
    // is filled here.
    Bar->set_value(1);
}

}  // namespace core
