/*
 * Keeps one playing of a clip going through the engine's Audio system and works out by itself when
 * it will end. play stores the id it gets in playing_ and the expected end, in engine time, in
 * ends_at_; stop resets both to 0. Setters store the new value and pass the whole Playback on
 * through on_field_set.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "platform/audio/audio.h"
#include "platform/scene/describe.h"

namespace platform {

namespace {

// Lets play and set_pitch divide by the pitch: a stored pitch of 0 or below goes out as 0.01.
constexpr float lowest_pitch = 0.01f;

}  // namespace

void AudioSource::describe(Description<AudioSource> type) {
    declare(type, "clip", &AudioSource::clip_);
    declare(type, "volume", &AudioSource::volume_);
    declare(type, "pitch", &AudioSource::pitch_);
    declare(type, "loop", &AudioSource::loop_);
    declare(type, "play_on_start", &AudioSource::play_on_start_);
    DECLARE(type, play, stop);
}

Playback AudioSource::playback() const {
    return {volume_, std::max(pitch_, lowest_pitch), loop_};
}

void AudioSource::set_clip(const Sound& clip) {
    if (clip != clip_) {
        stop();
        clip_ = clip;
    }
}

void AudioSource::set_volume(float volume) {
    volume_ = volume;
    on_field_set();
}

void AudioSource::set_pitch(float pitch) {
    // Must be worked out before pitch_ changes. With 2 seconds left at pitch 1, a pitch of 2
    // leaves 1 second. A looping clip's infinite end stays infinite.
    const double clip_left = (ends_at_ - engine().time()) * playback().pitch;
    pitch_ = pitch;
    ends_at_ = engine().time() + clip_left / playback().pitch;
    on_field_set();
}

void AudioSource::on_field_set() {
    engine().system<Audio>().adjust(playing_, playback());
}

void AudioSource::on_enable() {
    if (play_on_start_) {
        play();
    }
}

void AudioSource::play() {
    // Comes before the checks, so a play that is refused still ends the earlier one.
    stop();
    if (!is_enabled() || !is_shown() || clip_.path.empty()) {
        return;
    }
    Audio& audio = engine().system<Audio>();
    playing_ = audio.play(clip_, playback());
    ends_at_ = loop_ ? std::numeric_limits<double>::infinity()
                     : engine().time() + audio.length(clip_) / playback().pitch;
}

void AudioSource::stop() {
    if (playing_ != 0) {
        engine().system<Audio>().stop(playing_);
    }
    playing_ = 0;
    ends_at_ = 0;
}

bool AudioSource::is_playing() const {
    return engine().time() < ends_at_;
}

void AudioSource::play_once(const Sound& sound, float volume_scale) {
    if (is_enabled() && is_shown()) {
        play_sound(engine(), sound, volume_ * volume_scale, playback().pitch);
    }
}

}  // namespace platform
