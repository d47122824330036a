/*
 * Plays sounds on a fixed set of OpenAL sources, one to a channel. `play` picks a channel, gives
 * it a new id and attaches the file's buffer, which `buffer_of` loads on first use and keeps.
 * Callers hold only the id, so once a channel is reused, `find` no longer answers to the old one.
 */
#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <tuple>

#include "platform/audio/wav.h"

namespace platform {

namespace {

constexpr std::size_t channel_count = 32;

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        return nullptr;
    }
    // The limiter keeps a busy battle from clipping; nothing is placed in space.
    constexpr ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE,
                                     0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    // The constructor is private, out of reach of `std::make_unique`.
    return std::unique_ptr<AudioDevice>{new AudioDevice{device, context}};
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context), channels_(channel_count) {
    // OpenAL calls act on the current context, so this precedes making the sources.
    alcMakeContextCurrent(context_);
    for (Channel& channel : channels_) {
        alGenSources(1, &channel.source);
    }
}

AudioDevice::~AudioDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached.
    // The context is released before it is destroyed, and the device closes last.
    for (const Channel& channel : channels_) {
        alDeleteSources(1, &channel.source);
    }
    for (const auto& [file, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AudioDevice::set_volume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void AudioDevice::set_paused(bool paused) {
    if (paused) {
        alcDevicePauseSOFT(device_);
    } else {
        alcDeviceResumeSOFT(device_);
    }
}

bool AudioDevice::Channel::is_playing() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

unsigned AudioDevice::buffer_of(const ResourceFile& file) {
    if (!buffers_.contains(&file)) {
        std::string samples;
        // Reads the file before the map gets an entry, so a failure leaves no empty buffer behind.
        const WavFormat format = read_wav(file, &samples);
        alGenBuffers(1, &buffers_[&file]);
        alBufferData(buffers_[&file], format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.data(), static_cast<ALsizei>(samples.size()), format.sample_rate);
    }
    return buffers_[&file];
}

PlaybackId AudioDevice::play(const ResourceFile& file, const Playback& playback) {
    // False sorts before true: idle channels come first, then those that do not loop, then the
    // lowest id. With all busy, a loop with id 1 and single sounds with ids 7 and 9, 7 gives way.
    // If all loop, the oldest loop does.
    Channel& channel = *std::ranges::min_element(channels_, {}, [](const Channel& candidate) {
        return std::tuple{candidate.is_playing(), candidate.loops, candidate.id};
    });
    channel.buffer = buffer_of(file);
    channel.id = ++last_id_;
    // A source must be stopped before its buffer can be changed.
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(channel.buffer));
    // Before the start, so that the first samples already have the right volume and pitch.
    adjust(channel.id, playback);
    alSourcePlay(channel.source);
    return channel.id;
}

AudioDevice::Channel* AudioDevice::find(PlaybackId id) {
    const auto channel = std::ranges::find(channels_, id, &Channel::id);
    // Channels not yet used have id 0, so a search for 0 could find one.
    return id == 0 || channel == channels_.end() ? nullptr : &*channel;
}

void AudioDevice::adjust(PlaybackId id, const Playback& playback) {
    if (Channel* channel = find(id)) {
        channel->loops = playback.loop;
        alSourcef(channel->source, AL_GAIN, std::max(playback.volume, 0.0f));
        alSourcef(channel->source, AL_PITCH, playback.pitch);
        alSourcei(channel->source, AL_LOOPING, playback.loop);
    }
}

void AudioDevice::stop(PlaybackId id) {
    if (const Channel* channel = find(id)) {
        alSourceStop(channel->source);
    }
}

void AudioDevice::release_unused_sounds() {
    for (Channel& channel : channels_) {
        if (!channel.is_playing()) {
            // Idle sources let go of their buffers first; those still attached to a playing
            // channel are then kept.
            alSourcei(channel.source, AL_BUFFER, 0);
            channel.buffer = 0;
        }
    }
    std::erase_if(buffers_, [&](const auto& entry) {
        if (std::ranges::count(channels_, entry.second, &Channel::buffer) > 0) {
            return false;
        }
        alDeleteBuffers(1, &entry.second);
        return true;
    });
}

}  // namespace platform
