/*
 * Moves one clip through time, sends its events and has a Rig pose the parts. on_animate drives
 * it: advance walks the clip from event to event, finish chooses what follows a clip's end, and
 * pose shows the result. Event handlers may call back into the player in the middle of this;
 * whatever redirects play raises redirections_, which ends the walk in advance. Clips are held as
 * pointers into the vector that clips() returns, so a change of vector resets them.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>

#include "platform/failure.h"
#include "platform/models/model_file.h"
#include "platform/render/model.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

/// Too short to be seen as a fade, but enough to hide a jump between two poses.
constexpr float cut_seconds = 0.05f;
constexpr float settle_seconds = 0.15f;
/// An event that falls on a frame's end belongs to that frame, however the sum is rounded.
constexpr float rounding_allowance = 1e-5f;

}  // namespace

void parse_field(ClipFile& field, std::string_view text, const FieldSource& source) {
    field = {std::string{text}, std::make_shared<const std::vector<Clip>>(
                                    load_clips(source.engine().resources(), text))};
}

Value field_value(const ClipFile& field) {
    return field.path;
}

void ClipPlayer::describe(Description<ClipPlayer> type) {
    declare(type, "file", &ClipPlayer::file_);
    DECLARE(type, default_clip, idle, rate);
}

const std::vector<Clip>& ClipPlayer::clips() {
    if (!file_.clips && !model_) {
        model_ = &object().get<Model>();
    }
    const std::vector<Clip>& clips = file_.clips ? *file_.clips : model_->data().clips;
    // The queue and clip_ point into the previous vector, so stop empties the one and the other is
    // nulled before the new clips are taken up. The rig is rebuilt because its parts come from the
    // clips' tracks.
    if (&clips != clips_) {
        if (Model* model = object().find<Model>()) {
            model->parts();
        }
        stop();
        clip_ = nullptr;
        rig_ = Rig{object(), clips};
        clips_ = &clips;
    }
    return clips;
}

bool ClipPlayer::has(std::string_view clip) {
    return std::ranges::count(clips(), clip, &Clip::name) > 0;
}

const Clip& ClipPlayer::find(std::string_view clip) {
    const std::vector<Clip>& all = clips();
    const auto found = std::ranges::find(all, clip, &Clip::name);
    if (found == all.end()) {
        fail("\"{}\" has no clip \"{}\"", object().name(), clip);
    }
    return *found;
}

float ClipPlayer::speed(std::string_view clip) const {
    const auto found = speeds_.find(clip);
    return found == speeds_.end() ? 1 : found->second;
}

void ClipPlayer::set_speed(std::string_view clip, float speed) {
    speeds_[find(clip).name] = std::max(speed, 0.0f);
}

void ClipPlayer::play(std::string_view clip) {
    cross_fade(clip, std::max(cut_seconds, find(clip).fade));
}

void ClipPlayer::cross_fade(std::string_view clip, float seconds) {
    const Clip& found = find(clip);
    // Asking for the playing clip again keeps the queue as well. A clip that is merely held at its
    // end does not count as playing and starts over.
    if (!is_playing(clip)) {
        queue_.clear();
        begin(found, seconds);
    }
}

void ClipPlayer::queue(std::string_view clip, float fade_seconds) {
    const Clip& found = find(clip);
    if (is_playing()) {
        queue_.push_back({&found, fade_seconds});
    } else {
        begin(found, fade_seconds);
    }
}

void ClipPlayer::begin(const Clip& clip, float fade_seconds) {
    state_ = State::Playing;
    clip_ = &clip;
    time_ = 0;
    passes_ = 0;
    next_event_ = 0;
    ++redirections_;
    // Before the first pose since being shown there is nothing to blend from, so the clip appears
    // at once.
    rig_.blend_for(has_posed_ ? fade_seconds : 0);
}

void ClipPlayer::stop() {
    queue_.clear();
    if (state_ != State::Resting) {
        come_to_rest();
    }
}

void ClipPlayer::stop_clip(std::string_view clip) {
    if (is_playing(find(clip).name)) {
        stop();
    }
}

void ClipPlayer::come_to_rest() {
    state_ = State::Resting;
    idle_time_ = 0;
    ++redirections_;
    rig_.blend_for(settle_seconds);
}

float ClipPlayer::progress() const {
    // One full pass and 1 second into a clip of 2 seconds gives 1.5. clip_ outlives the end of
    // play, so a finished clip still reports its progress.
    return clip_ ? passes_ + time_ / clip_->length : 0;
}

void ClipPlayer::set_progress(float share) {
    if (!is_playing()) {
        return;
    }
    time_ = std::clamp(share, 0.0f, 1.0f) * clip_->length;
    passes_ = 0;
    const auto& events = clip_->events;
    // Events must be sorted by time for this search. One that falls exactly on the new time is
    // still to be sent.
    next_event_ = std::ranges::lower_bound(events, time_, {}, &ClipEvent::time) - events.begin();
    ++redirections_;
}

void ClipPlayer::on_enable() {
    if (!default_clip.empty()) {
        play(default_clip);
    }
}

void ClipPlayer::on_disable() {
    stop();
    // stop may have begun a slow return to rest; ending that blend first lets the next line put
    // the parts back at once, as no later frame will do it.
    rig_.blend_for(0);
    rig_.pose(nullptr, 0, 0);
    has_posed_ = false;
}

void ClipPlayer::on_animate() {
    clips();
    const float elapsed = engine().frame_time() * rate;
    // Taken before advance, so that a clip or blend that ends in this frame still gets its last
    // pose.
    const bool was_moving = is_playing() || rig_.is_blending();
    if (is_playing()) {
        advance(elapsed);
    }
    // Asked only after advance, since an event may have hidden the object and its parts must then
    // stay at rest.
    if (is_active() && (was_moving || (state_ == State::Resting && !idle.empty()))) {
        pose(elapsed);
    }
    has_posed_ = is_active();
}

// Goes from event to event, so that each sees the clip at its own moment and may change its speed.
void ClipPlayer::advance(float seconds) {
    const Clip& clip = *clip_;
    for (const unsigned course = redirections_; course == redirections_;) {
        const bool event_ahead = next_event_ < clip.events.size();
        const float halt = event_ahead ? clip.events[next_event_].time : clip.length;
        const float pace = speed(clip.name);
        // With time_ at 0.4, an event at 0.5, a pace of 2 and 0.1 seconds to spend, the step would
        // reach 0.6. So the clip halts at 0.5, which costs 0.05 seconds, and the other 0.05 carry
        // it on to 0.6 in the next round.
        if (time_ + seconds * pace + rounding_allowance < halt) {
            time_ += seconds * pace;
            return;
        }
        // At pace 0 a halt is reached only when the clip already stands on it, so no time is spent
        // and nothing is divided by 0.
        seconds = pace > 0 ? std::max(seconds - (halt - time_) / pace, 0.0f) : seconds;
        time_ = halt;
        if (!clip.loop && time_ >= clip.length) {
            finish();
        } else if (event_ahead) {
            // The index moves on before the message goes out, so a handler that calls set_progress
            // has its new index kept.
            object().send(clip.events[next_event_++].handler);
        } else {
            time_ = 0;
            next_event_ = 0;
            ++passes_;
        }
    }
}

// Events at the very end find the clip over, so that they can play it again.
void ClipPlayer::finish() {
    const Clip& clip = *clip_;
    // begin sets next_event_ back to 0, so the place is noted first.
    const std::size_t first_unsent = next_event_;
    // Shows the exact end, so that a blend into what follows starts from the last pose and not
    // from that of the frame before.
    rig_.pose(&clip, clip.length, 0);
    if (!queue_.empty()) {
        begin(*queue_.front().clip, queue_.front().fade_seconds);
        queue_.pop_front();
    } else if (ends_at_rest(clip)) {
        come_to_rest();
    } else {
        state_ = State::Holding;
        ++redirections_;
    }
    for (std::size_t index = first_unsent; index < clip.events.size(); ++index) {
        object().send(clip.events[index].handler);
    }
}

void ClipPlayer::pose(float elapsed) {
    if (state_ != State::Resting) {
        rig_.pose(clip_, time_, elapsed);
    } else if (idle.empty()) {
        rig_.pose(nullptr, 0, elapsed);
    } else {
        // Idling has a clock of its own, which come_to_rest sets back, so time_ and progress still
        // tell of the last clip played.
        const Clip& clip = find(idle);
        idle_time_ = clip.time_after(idle_time_ + elapsed);
        rig_.pose(&clip, idle_time_, elapsed);
    }
}

}  // namespace platform
