/*
 * Keeps a record of each sound and passes playback on to a device if there is one. Counts and
 * times are kept with or without it. The device arrives through `use_device`, either opened here
 * or collected by `device` from a search under way.
 */
#include "platform/audio/audio.h"

#include <utility>

#include <algorithm>

#include "platform/audio/audio_device.h"
#include "platform/audio/wav.h"
#include "platform/resources/resources.h"

namespace platform {

namespace {

constexpr double shortest_repeat_seconds = 0.03;

}  // namespace

Audio::Audio(Engine& engine) : engine_(engine) {}

Audio::~Audio() = default;

bool Audio::open_device() {
    // `device` goes first, since it collects a pending search; a search that found nothing is not
    // repeated.
    if (device() == nullptr && !searched_) {
        use_device(AudioDevice::open());
    }
    return device_ != nullptr;
}

void Audio::use_device(std::unique_ptr<AudioDevice> device) {
    searched_ = true;
    device_ = std::move(device);
    // The volume may have been set before there was a device.
    set_volume(volume_);
}

void Audio::expect_device(std::future<std::unique_ptr<AudioDevice>> search) {
    searched_ = true;
    coming_device_ = std::move(search);
}

AudioDevice* Audio::device() {
    if (coming_device_.valid()) {
        // Waits for the search to end. `get` leaves the future invalid, so this happens once.
        use_device(coming_device_.get());
    }
    return device_.get();
}

void Audio::set_paused(bool paused) {
    if (AudioDevice* found = device()) {
        found->set_paused(paused);
    }
}

void Audio::set_volume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) {
        device_->set_volume(volume_);
    }
}

PlaybackId Audio::play(const Sound& sound, const Playback& playback) {
    KnownSound& entry = known(sound);
    ++entry.times_played;
    entry.last_played = engine_.time();
    AudioDevice* found = device();
    // 0 stands for no playback, and `AudioDevice` ignores it.
    return found != nullptr && entry.file ? found->play(*entry.file, playback) : 0;
}

void Audio::play_once(const Sound& sound, const Playback& playback) {
    const KnownSound& entry = known(sound);
    // A sound never played has a last time of 0, which would silence it in the engine's first 0.03
    // seconds without the first test.
    if (entry.times_played == 0 || engine_.time() - entry.last_played >= shortest_repeat_seconds) {
        play(sound, playback);
    }
}

void Audio::adjust(PlaybackId id, const Playback& playback) {
    // Needs no wait for a search: an id other than 0 comes from a device already collected.
    if (device_) {
        device_->adjust(id, playback);
    }
}

void Audio::stop(PlaybackId id) {
    if (device_) {
        device_->stop(id);
    }
}

const ResourceFile& Audio::file_of(const Sound& sound) const {
    return engine_.resources().require("sound/" + sound.path + ".wav");
}

Audio::KnownSound& Audio::known(const Sound& sound) {
    if (const auto entry = known_.find(sound.path); entry != known_.end()) {
        return entry->second;
    }
    // An empty path gives an entry with no file, which is counted but not heard.
    const ResourceFile* file = sound.path.empty() ? nullptr : &file_of(sound);
    return known_[sound.path] = {file, file ? read_wav(*file).seconds() : 0};
}

void Audio::release_unused_assets() {
    if (device_) {
        device_->release_unused_sounds();
    }
}

}  // namespace platform
