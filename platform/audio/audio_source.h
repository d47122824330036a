#pragma once

#include "platform/audio/playback.h"
#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace platform {

/// Plays a sound for its object, and stops when the object is hidden or destroyed.
///
///     <AudioSource clip="music/lobby" loop="true" volume="0.8" play_on_start="true"/>
class AudioSource : public Component {
public:
    static void describe(Description<AudioSource> type);

    const Sound& clip() const { return clip_; }
    /// Stops what is playing, unless it is this very clip.
    void set_clip(const Sound& clip);
    float volume() const { return volume_; }
    void set_volume(float volume);
    float pitch() const { return pitch_; }
    void set_pitch(float pitch);
    /// Holds from the next `play`.
    void set_loop(bool loop) { loop_ = loop; }

    /// Plays the clip from its beginning. A hidden or disabled source stays silent.
    void play();
    void stop();
    /// Goes by game time, so it is the same with or without a sound device.
    bool is_playing() const;

    /// Plays a sound to its end, over the clip, at this source's volume and pitch.
    void play_once(const Sound& sound, float volume_scale = 1);

    void on_field_set() override;

protected:
    void on_enable() override;
    void on_disable() override { stop(); }

private:
    Playback playback() const;

    Sound clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    /// Whether it plays by itself each time its object is shown.
    bool play_on_start_ = false;

    PlaybackId playing_ = 0;
    double ends_at_ = 0;
};

}  // namespace platform
