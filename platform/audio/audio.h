#pragma once

#include <future>
#include <memory>

#include "platform/audio/playback.h"
#include "platform/audio/sound.h"
#include "platform/scene/engine.h"
#include "platform/text_map.h"

namespace platform {

class AudioDevice;
struct ResourceFile;

/// All the sound of one engine. It is silent until the window's host opens the device, and the game
/// cannot tell the difference.
class Audio : public System {
public:
    explicit Audio(Engine& engine);
    ~Audio() override;

    /// False, and silence, on a machine with no sound device. The device is searched for once: the
    /// launch searches on a thread of its own (`expect_device`), and the host waits here for what
    /// that search found as it takes the engine over.
    bool open_device();
    /// Takes what a search still going on elsewhere will find. Nothing waits for it until a sound
    /// is first played, or the device is asked for (`open_device`).
    void expect_device(std::future<std::unique_ptr<AudioDevice>> search);
    /// Holds every sound where it is, as when the window is minimised.
    void set_paused(bool paused);

    float volume() const { return volume_; }
    void set_volume(float volume);

    PlaybackId play(const Sound& sound, const Playback& playback);
    /// A sound that has only just begun is not doubled, so ten coins are no louder than one.
    void play_once(const Sound& sound, const Playback& playback);
    void adjust(PlaybackId id, const Playback& playback);
    void stop(PlaybackId id);

    /// A missing sound is a failure.
    const ResourceFile& file_of(const Sound& sound) const;
    /// In seconds, at its own pitch.
    double length(const Sound& sound) { return known(sound).length; }
    /// How often the sound has been started, heard or not.
    int times_played(const Sound& sound) { return known(sound).times_played; }

    void release_unused_assets() override;

private:
    struct KnownSound {
        const ResourceFile* file = nullptr;
        double length = 0;
        int times_played = 0;
        double last_played = 0;
    };
    KnownSound& known(const Sound& sound);
    /// The device, once the search that `expect_device` was given has ended.
    AudioDevice* device();
    /// Takes what a search found, if anything.
    void use_device(std::unique_ptr<AudioDevice> device);

    Engine& engine_;
    TextMap<KnownSound> known_;
    std::unique_ptr<AudioDevice> device_;
    std::future<std::unique_ptr<AudioDevice>> coming_device_;
    bool searched_ = false;
    float volume_ = 1;
};

}  // namespace platform
