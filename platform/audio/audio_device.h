#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/playback.h"

namespace platform {

struct ResourceFile;

/// The loudspeakers, through OpenAL. When every channel is busy, a new sound takes over from the
/// oldest one that does not loop.
class AudioDevice {
public:
    /// Null when the machine has no sound device.
    static std::unique_ptr<AudioDevice> open();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void set_volume(float volume);
    void set_paused(bool paused);

    PlaybackId play(const ResourceFile& file, const Playback& playback);
    // These leave a playback that has ended alone.
    void adjust(PlaybackId id, const Playback& playback);
    void stop(PlaybackId id);

    void release_unused_sounds();

private:
    struct Channel {
        unsigned source = 0;
        unsigned buffer = 0;
        PlaybackId id = 0;
        bool loops = false;

        bool is_playing() const;
    };

    AudioDevice(ALCdevice* device, ALCcontext* context);
    unsigned buffer_of(const ResourceFile& file);
    Channel* find(PlaybackId id);

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Channel> channels_;
    std::map<const ResourceFile*, unsigned> buffers_;
    PlaybackId last_id_ = 0;
};

}  // namespace platform
