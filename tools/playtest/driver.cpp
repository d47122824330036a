/*
 * Drives the game's engine from code: input is queued, frames are run to let the game take it, and
 * controls, labels, saved values and pictures are read back. Callers give points from the top left
 * with y downwards, while the engine's canvas has its origin in the middle and y upwards, so
 * points are converted on the way in and out. Failures are moved from the engine into failures_
 * and stay there, even over a restart, until failures() hands them out.
 */
#include "playtest/driver.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "app/game.h"
#include "app/scene_entry.h"
#include "platform/animation/tweens.h"
#include "platform/failure.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/draw_order.h"
#include "platform/render/label.h"
#include "platform/render/screen.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/world.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"
#include "platform/storage/save_store.h"
#include "platform/widgets/touches.h"
#include "playtest/scratch_folder.h"

namespace playtest {

using namespace platform;

namespace {

constexpr Vec2 middle{canvas_width / 2, canvas_height / 2};

// Canvas point (10, 20) becomes (middle.x + 10, middle.y - 20), and to_canvas() undoes this.
Point from_canvas(Vec2 point) {
    return {middle.x + point.x, middle.y - point.y};
}

Vec2 to_canvas(Point point) {
    return {point.x - middle.x, middle.y - point.y};
}

// Layer 0 is measured on the canvas itself, where any part of the label inside the clip is enough.
// On another layer some active camera must see that layer and have the object's position, not its
// whole extent, within its viewport.
bool is_on_screen(const Label& label, const DrawPlacement& placement) {
    if (label.color.a * placement.alpha <= 0 || label.text().empty()) {
        return false;
    }
    if (placement.layer == 0) {
        return !label.world_rect().intersection(placement.clip).empty();
    }
    return std::ranges::any_of(Camera::all_active(label.engine()), [&](const Camera* camera) {
        const auto point = camera->canvas_point(label.object().world_position());
        return camera->sees(placement.layer) && point && camera->viewport.contains(*point);
    });
}

// A copy, so the caller's value does not depend on what the store does with its own later.
std::optional<SavedValue> copy_of(const SavedValue* value) {
    return value ? std::optional{*value} : std::nullopt;
}

}  // namespace

/// What the driver owns and its header need not show. Each part is made when first needed.
struct Driver::Belongings {
    std::optional<ScratchFolder> save_folder;
    std::optional<Window> window;
    // Declared last, hence destroyed first, before the window it draws in.
    std::optional<Screen> screen;
};

Driver::Driver(Options options)
    : options_(std::move(options)), belongings_(std::make_unique<Belongings>()) {
    if (options_.save_folder.empty()) {
        // Written into the options, so that restart() opens the same folder and finds the save
        // there.
        options_.save_folder = belongings_->save_folder.emplace().path();
    }
    start_engine();
}

Driver::~Driver() {
    // Saves while the scratch folder still exists, as members are destroyed only after this body.
    quit();
}

void Driver::start_engine() {
    EngineOptions given = app::engine_options();
    // Overlays go in front of the game's own folders, in the order given.
    given.folders.insert(given.folders.begin(), options_.overlays.begin(), options_.overlays.end());
    given.save_folder = options_.save_folder;
    given.seed = options_.seed;
    given.clock = options_.clock;
    given.system_language = options_.language;
    given.developer = options_.developer;
    given.print_log = options_.print_log;
    engine_ =
        std::make_unique<Engine>(options_.registry ? *options_.registry : app::registry(), given);
    engine_->system<Input>().set_screen_size(Letterbox{options_.window}.size);

    const std::string& first =
        options_.first_scene.empty() ? given.scenes[0] : options_.first_scene;
    engine_->guard(nullptr, "loading the first scene", [&] { engine_->load_scene(first); });
    // Runs a first frame without letting any time pass.
    engine_->run_frame(0);
}

void Driver::quit() {
    // The screen was made with a reference to the engine, so it must go first. The window stays
    // and serves the next engine too.
    belongings_->screen.reset();
    if (engine_) {
        // What was written since the last frame is kept too.
        engine_->guard(nullptr, "saving", [&] { engine_->save().commit(); });
        engine_->guard(nullptr, "saving the services", [&] { engine_->services().commit(); });
        // Uncollected failures would be lost with the engine.
        collect_failures();
    }
    engine_.reset();
}

void Driver::restart() {
    // The network's state and the time are read before quit() destroys the engine that holds them.
    const Reachability reachability = engine_->services().network().reachability();
    options_.clock = engine_->clock().now();
    ++options_.seed;  // or every start would draw the same numbers
    quit();
    start_engine();
    engine_->services().network().set_reachability(reachability);
}

void Driver::frame() {
    engine_->run_frame(frame_time());
    if (options_.after_frame) {
        options_.after_frame(*engine_);
    }
}

std::int64_t Driver::frames_in(double seconds) const {
    // Rounds to the nearest frame but never to none: at 10 frames a second, 0.25 s is 2.5 and
    // gives 3, while 0.01 s gives 1.
    return std::max<std::int64_t>(1, std::llround(seconds * options_.fps));
}

void Driver::wait(double seconds) {
    for (auto left = frames_in(seconds); left > 0; --left) {
        frame();
    }
}

double Driver::wait_until(const std::function<bool()>& condition, double timeout_seconds,
                          std::string_view awaited) {
    // Measured in game time, not real time. The condition is asked before any frame runs, so one
    // that already holds costs no frame and returns 0.
    const double start = engine_->time();
    while (!condition()) {
        if (engine_->time() - start > timeout_seconds) {
            fail("waited {} s in vain for {}, ending in the scene \"{}\"", timeout_seconds, awaited,
                 scene());
        }
        frame();
    }
    return engine_->time() - start;
}

void Driver::wait_for_scene(std::string_view name, double timeout_seconds) {
    wait_until([&] { return scene() == name && engine_->scene_has_started(); }, timeout_seconds,
               name);
}

void Driver::load(std::string_view name) {
    // Older failures are gathered first, so that anything beyond this count comes from the loading
    // itself.
    collect_failures();
    const std::size_t earlier = failures_.size();
    try {
        app::enter_scene(*engine_, name, frame_time());
    } catch (const Failure& failure) {
        collect_failures();
        // With nothing new logged, the original exception goes on unchanged. Otherwise the latest
        // logged failure is added to its message.
        if (failures_.size() == earlier) {
            throw;
        }
        fail("{}: {}", failure.what(), failures_.back());
    }
}

std::vector<Control> Driver::controls() const {
    std::vector<Control> controls;
    for (const Reachable& target : engine_->system<Touches>().reachable()) {
        const std::string path = target.object->path();
        // An object with several handlers gives one entry for each, with the same path and point.
        for (const std::string& handler : target.handlers) {
            controls.push_back({handler, path, from_canvas(target.point), target.size});
        }
    }
    return controls;
}

// A scene takes no input until it has started, and may rearrange itself in starting.
bool Driver::can_press(std::string_view handler) const {
    return std::ranges::count(controls(), handler, &Control::handler) > 0;
}

void Driver::let_scene_start() {
    if (!engine_->scene_has_started()) {
        frame();
    }
}

void Driver::press(std::string_view handler, int index) {
    // Done before the search, as the point to tap must come from the scene as it is after
    // starting.
    let_scene_start();
    int count = 0;
    for (const Reachable& target : engine_->system<Touches>().reachable()) {
        // The index counts from 0. The count goes up only for targets with this handler, so after
        // the loop it is the number within reach: index 1 with a single match fails and reports 1.
        if (std::ranges::count(target.handlers, handler) > 0 && count++ == index) {
            return tap(from_canvas(target.point));
        }
    }
    fail("cannot press {} number {}: {} within reach in the scene \"{}\"", handler, index, count,
         scene());
}

void Driver::tap(Point point) {
    // Pressing and releasing each run a frame of their own, so the game gets to see the button
    // held.
    down(point);
    up();
}

void Driver::down(Point point) {
    Input& input = engine_->system<Input>();
    // The pointer is placed before the button goes down, and both are queued ahead of the next
    // frame.
    input.queue_pointer(to_canvas(point));
    key(mouse_left, true);
}

void Driver::move(Point point) {
    Input& input = engine_->system<Input>();
    // The motion is the distance from the pointer's old place, so it is worked out before the new
    // place is queued.
    input.queue_motion(input.to_screen_pixels(to_canvas(point) - input.pointer()));
    input.queue_pointer(to_canvas(point));
    frame();
}

void Driver::up() {
    key(mouse_left, false);
}

void Driver::drag(Point from, Point to, double seconds) {
    down(from);
    const auto steps = frames_in(seconds);
    // Starts at 1 because the press was already at the starting point, and the last step lands on
    // the end point. One second at 10 frames a second makes ten moves of a tenth each.
    for (std::int64_t step = 1; step <= steps; ++step) {
        move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    up();
}

void Driver::wheel(float notches) {
    engine_->system<Input>().queue_wheel(notches);
    frame();
}

void Driver::key(std::string_view name, bool down) {
    engine_->system<Input>().queue_key(name, down);
    // In a scene that has not started this makes two frames, the one that starts it and the one
    // below.
    let_scene_start();
    frame();
}

Point Driver::point_of(const Object& object) {
    return from_canvas(object.world_position());
}

std::vector<ShownLabel> Driver::labels() const {
    std::vector<ShownLabel> labels;
    for (const Label* label : labels_on_screen()) {
        labels.push_back({label->text(), label->term(), label->fits()});
    }
    return labels;
}

std::vector<Label*> Driver::labels_on_screen() const {
    std::vector<Label*> labels;
    for (const DrawPlacement& placement : draw_order(*engine_)) {
        // Drawables that are not labels give null and are passed over. The result keeps the
        // drawing order.
        auto* label = dynamic_cast<Label*>(placement.drawable);
        if (label && is_on_screen(*label, placement)) {
            labels.push_back(label);
        }
    }
    return labels;
}

void Driver::shot(const std::filesystem::path& file) {
    capture().write_png(file);
}

Bitmap Driver::capture() {
    auto& [save_folder, window, screen] = *belongings_;
    if (!window) {
        window.emplace(WindowOptions{.title = "playtest", .offscreen = true});
    }
    // Checked apart from the window, since quit() drops only the screen and a capture after a
    // restart needs a new one.
    if (!screen) {
        screen.emplace(*engine_, *window);
    }
    return screen->capture(options_.window);
}

std::optional<SavedValue> Driver::save(std::string_view key) const {
    return copy_of(engine_->save().find(key));
}

void Driver::save(std::string_view key, SavedValue value) {
    engine_->save().set_value(key, std::move(value));
}

std::optional<SavedValue> Driver::cloud(std::string_view key) const {
    return copy_of(engine_->services().cloud().find(key));
}

void Driver::rolls(const std::vector<int>& values) {
    engine_->random().force(values);
}

void Driver::clock(double seconds) {
    engine_->clock().advance(seconds);
}

void Driver::network(bool reachable) {
    engine_->services().network().set_reachable(reachable);
}

void Driver::collect_failures() {
    // Appended behind those already held, so they stay in the order they were collected.
    std::ranges::move(engine_->take_failures(), std::back_inserter(failures_));
}

std::vector<std::string> Driver::failures() {
    collect_failures();
    // Hands the list over and leaves it empty, so no failure is reported twice.
    return std::exchange(failures_, {});
}

// Texture bytes read as 0 until a capture has made the screen, and again after a restart.
Stats Driver::stats() const {
    return {.objects = engine_->world().object_count(),
            .routines = engine_->scheduler().routine_count(),
            .tweens = engine_->system<Tweens>().count(),
            .texture_bytes = belongings_->screen ? belongings_->screen->texture_bytes() : 0,
            .save_commits = engine_->save().commit_count()};
}

}  // namespace playtest
