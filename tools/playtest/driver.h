#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/storage/saved_value.h"

namespace platform {
class Label;
struct Bitmap;
}  // namespace platform

namespace playtest {

/// Canvas pixels with (0, 0) at the top left, as in a picture of the screen.
using Point = platform::Vec2;

struct Options {
    /// Empty for a throw-away save.
    std::filesystem::path save_folder;
    std::uint64_t seed = 1;
    platform::DateTime clock{2027, 1, 4, 12};
    int fps = 60;
    /// The device's language.
    std::string language = "English";
    bool developer = false;
    /// The window's size in real pixels, which is also that of the pictures.
    glm::ivec2 window{platform::canvas_width, platform::canvas_height};
    /// Folders whose files hide their namesakes in the shipped data.
    std::vector<std::filesystem::path> overlays;
    /// The component classes; null for the game's own.
    const platform::Registry* registry = nullptr;
    /// Empty for the boot scene. It is loaded as it is, whatever it needs.
    std::string first_scene;
    bool print_log = true;
    /// Called after each frame of a wait or a gesture, when its save is on disk.
    std::function<void(platform::Engine&)> after_frame;
};

/// One binding of something that a finger can reach.
struct Control {
    /// "Class.Method".
    std::string handler;
    std::string object;
    Point point{0};
    platform::Vec2 size{0};
};

struct ShownLabel {
    std::string text;
    std::string term;
    bool fits = true;
};

struct Stats {
    std::size_t objects = 0;
    std::size_t routines = 0;
    std::size_t tweens = 0;
    std::size_t texture_bytes = 0;
    int save_commits = 0;
};

/// Plays the real game with no window, on simulated time. It begins with the first scene loaded but
/// not started. What cannot be done is thrown as a `platform::Failure`.
class Driver {
public:
    static constexpr double patience_seconds = 30;

    explicit Driver(Options options = {});
    ~Driver();

    /// A restart makes a new engine, and ends every pointer and reference into the old one.
    platform::Engine& engine() const { return *engine_; }

    /// Carries out one line of the text protocol and gives the one line of its answer.
    std::string execute(std::string_view line);

    // Time and scenes.

    void frame();
    /// Runs frames, at least one.
    void wait(double seconds);
    /// Runs frames until the condition holds, and gives the seconds that took. Running out of time
    /// is a failure, which names what was `awaited`.
    double wait_until(const std::function<bool()>& condition,
                      double timeout_seconds = patience_seconds,
                      std::string_view awaited = "something to happen");
    /// Until that scene has started.
    void wait_for_scene(std::string_view name, double timeout_seconds = patience_seconds);
    const std::string& scene() const { return engine_->scene_name(); }
    /// Runs until the scene has started, passing through the title when it needs the services.
    void load(std::string_view name);
    /// Quits and starts again on the same save, clock and network.
    void restart();

    // A finger and keys. Each event is followed by a frame.

    /// In hierarchy order.
    std::vector<Control> controls() const;
    /// Whether a finger can reach a control bound to "Class.Method".
    bool can_press(std::string_view handler) const;
    /// Taps the reachable control of that index among those bound to "Class.Method".
    void press(std::string_view handler, int index = 0);
    void tap(Point point);
    void down(Point point);
    void move(Point point);
    void up();
    /// Down, an even move, and up while still moving.
    void drag(Point from, Point to, double seconds = 0.25);
    void wheel(float notches);
    void key(std::string_view name, bool down);
    /// Where an object of the canvas is.
    static Point point_of(const platform::Object& object);

    // The screen.

    std::vector<ShownLabel> labels() const;
    std::vector<platform::Label*> labels_on_screen() const;
    void shot(const std::filesystem::path& file);
    /// Draws a frame at the window's size.
    platform::Bitmap capture();

    // Declared members, named "Class.Member". A reference reads as what it refers to: a label's
    // text, a bar's value, else whether it is shown.

    /// Of the first shown instance.
    platform::Value get(std::string_view field) const;
    platform::Value::List all(std::string_view field) const;
    /// These two make do with a hidden instance when none is shown, and run no frame.
    void set(std::string_view field, std::string_view value);
    void call(std::string_view method, const platform::Value& argument = {});

    // The world outside.

    std::optional<platform::SavedValue> save(std::string_view key) const;
    void save(std::string_view key, platform::SavedValue value);
    std::optional<platform::SavedValue> cloud(std::string_view key) const;
    /// The next whole-number draws give these values.
    void rolls(const std::vector<int>& values);
    /// Moves the device's clock without running frames.
    void clock(double seconds);
    void network(bool reachable);

    /// The failures logged since the last time of asking.
    std::vector<std::string> failures();
    Stats stats() const;

private:
    struct Belongings;

    void start_engine();
    void collect_failures();
    void quit();
    void let_scene_start();
    float frame_time() const { return 1.0f / static_cast<float>(options_.fps); }
    std::int64_t frames_in(double seconds) const;

    Options options_;
    std::vector<std::string> failures_;
    std::unique_ptr<Belongings> belongings_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace playtest
