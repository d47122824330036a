#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/animation/rig.h"
#include "platform/scene/component.h"
#include "platform/text_map.h"

namespace platform {

class FieldSource;
class Model;

/// A file of nothing but clips, as a field names it.
struct ClipFile {
    std::string path;
    std::shared_ptr<const std::vector<Clip>> clips;
};

void parse_field(ClipFile& field, std::string_view text, const FieldSource& source);
Value field_value(const ClipFile& field);

/// Plays one clip at a time on its object and those below it, and sends the clip's events to the
/// object as named messages. A clip that ends away from the rest pose stays there; after any other
/// end or a stop the parts ease back. Naming a clip that it lacks is a failure.
class ClipPlayer : public Component {
public:
    static void describe(Description<ClipPlayer> type);

    static constexpr float default_fade = 0.3f;

    /// Played whenever the object is shown; may be empty.
    std::string default_clip;
    /// Shown while nothing plays, without counting as playing or sending events; may be empty.
    std::string idle;
    /// Multiplies every clip's speed.
    float rate = 1;

    /// Starts the clip in place of what was playing or queued. One that is playing just goes on.
    void play(std::string_view clip);
    /// As `play`, blending over from the present pose.
    void cross_fade(std::string_view clip, float seconds = default_fade);
    /// Cross-fades when all before it have ended, or at once when nothing plays.
    void queue(std::string_view clip, float fade_seconds = default_fade);
    /// Stops whatever plays and forgets the queue.
    void stop();
    /// Does nothing unless that clip is playing.
    void stop_clip(std::string_view clip);

    bool is_playing() const { return state_ == State::Playing; }
    bool is_playing(std::string_view clip) const { return is_playing() && clip_->name == clip; }
    /// How many times over the latest clip has played: 0.5 half-way, 1 at its end.
    float progress() const;
    /// Jumps to that share of the playing clip, passing over the events on the way.
    void set_progress(float share);

    bool has(std::string_view clip);
    const std::vector<Clip>& clips();
    /// In seconds, at speed 1.
    float length(std::string_view clip) { return find(clip).length; }
    float speed(std::string_view clip) const;
    /// Holds at once, and for every later play of that clip. Below 0 counts as 0.
    void set_speed(std::string_view clip, float speed);

private:
    enum class State { Resting, Playing, Holding };

    struct Queued {
        const Clip* clip;
        float fade_seconds;
    };

    void on_enable() override;
    void on_animate() override;
    void on_disable() override;

    const Clip& find(std::string_view clip);
    void begin(const Clip& clip, float fade_seconds);
    void advance(float seconds);
    void finish();
    void come_to_rest();
    void pose(float elapsed);

    /// Where the clips are when they are not those of the object's `Model`.
    ClipFile file_;
    /// Otherwise the clips are the model's, and it is looked for once.
    Ref<Model> model_;
    const std::vector<Clip>* clips_ = nullptr;
    Rig rig_;
    TextMap<float> speeds_;

    State state_ = State::Resting;
    const Clip* clip_ = nullptr;
    float time_ = 0;
    int passes_ = 0;
    std::size_t next_event_ = 0;
    std::deque<Queued> queue_;
    /// Rises when playing is redirected, which tells `advance` that an event has done so.
    unsigned redirections_ = 0;
    float idle_time_ = 0;
    bool has_posed_ = false;
};

}  // namespace platform
