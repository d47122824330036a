/*
 * Reads clips from model elements and works out the pose of a part at a moment of a clip. Reading
 * goes from `load_clips` through `collect_clips` to `read_clip`, whose timeline fills the tracks
 * and events and refuses what does not fit. In play, `time_after` turns time elapsed into time
 * within the clip, and `ClipTrack::sample` blends the keys around it and lays the result over the
 * rest pose. Sampling leans on what reading ensures: a length above 0, and tracks with at least
 * one key, in strictly rising order of time.
 */
#include "platform/models/clip.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "platform/animation/ease.h"
#include "platform/models/model_element.h"

namespace platform {
namespace {

// Maps the share of the way between two keys, from 0 to 1, to the share of the change to show.
// `Smooth` turns 0.25 into about 0.16. `Step` gives 0 all the way, as `key_at` moves on to the
// next key by itself once its time comes.
float eased(KeyEase ease, float share) {
    switch (ease) {
        case KeyEase::Smooth:
            return share * share * (3 - 2 * share);
        case KeyEase::In:
            return platform::eased(Ease::InQuad, share);
        case KeyEase::Out:
            return platform::eased(Ease::OutQuad, share);
        case KeyEase::Back:
            return platform::eased(Ease::OutBack, share);
        case KeyEase::Step:
            return 0;
        case KeyEase::Linear:
            break;
    }
    return share;
}

ClipKey key_at(const std::vector<ClipKey>& keys, float time) {
    // The first key strictly later than `time`, so that at a key's very time that key is already
    // the one to leave from, with a share of 0.
    const auto to = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
    if (to == keys.begin() || to == keys.end()) {
        return to == keys.begin() ? keys.front() : keys.back();
    }
    const ClipKey& from = *std::prev(to);
    // The ease belongs to the key being reached. Between keys at 0 and 0.5, time 0.2 is a share of
    // 0.4, which `Smooth` makes 0.352. Keys at one time would divide by zero here; `read_track`
    // refuses them.
    const float share = eased(to->ease, (time - from.time) / (to->time - from.time));
    return {time, glm::mix(from.position, to->position, share),
            glm::mix(from.rotation, to->rotation, share), glm::mix(from.scale, to->scale, share)};
}

KeyEase read_ease(const ModelElement& key) {
    static const std::map<std::string, KeyEase> names{
        {"smooth", KeyEase::Smooth}, {"linear", KeyEase::Linear}, {"in", KeyEase::In},
        {"out", KeyEase::Out},       {"back", KeyEase::Back},     {"step", KeyEase::Step}};
    const auto found = names.find(key.has("ease") ? key.text("ease") : "smooth");
    if (found == names.end()) {
        key.refuse(fmt::format("there is no ease \"{}\"", key.text("ease")));
    }
    return found->second;
}

/// Seconds, or a share of the clip such as "40%".
float read_time(const ModelElement& element, float length) {
    const std::string_view text = element.text("time");
    const bool is_share = text.ends_with('%');
    // `is_share` counts as 1 here and so cuts off the percent sign. In a clip of 0.5 seconds,
    // "40%" comes out as 0.2.
    const std::vector<float> values =
        element.numbers("time", text.substr(0, text.size() - is_share));
    if (values.size() != 1 || values[0] < 0 || values[0] > (is_share ? 100 : length)) {
        element.refuse(fmt::format("the time \"{}\" is not within the clip", text));
    }
    return is_share ? values[0] / 100 * length : values[0];
}

ClipTrack read_track(const ModelElement& element, float length) {
    ClipTrack track{.part = element.has("part") ? element.text("part") : "",
                    .optional = element.flag("optional")};
    for (const ModelElement& key : element.children) {
        if (key.name != "Key") {
            key.refuse(fmt::format("a track holds keys, not <{}>", key.name));
        }
        const float time = read_time(key, length);
        // Compared in seconds, after shares are converted, so a track may mix both ways of writing
        // a time.
        if (!track.keys.empty() && time <= track.keys.back().time) {
            key.refuse("a key must come later than the one before");
        }
        // A key that gives only its time is the rest pose: nothing added, nothing turned, scale 1.
        track.keys.push_back({time, key.vector("at", Vec3{0}), key.vector("turn", Vec3{0}),
                              key.vector("scale", Vec3{1}), read_ease(key)});
    }
    if (track.keys.empty()) {
        element.refuse("a track needs a key");
    }
    return track;
}

// Mirrors left and right: x positions change sign, and so do turns about y and z, while a turn
// about x looks the same in a mirror. A turn of (20, 30, 0) becomes (20, -30, 0). The track comes
// by value, so the one it is made from stays as it was.
ClipTrack twin_of(ClipTrack track) {
    track.part += twin_suffix;
    for (ClipKey& key : track.keys) {
        key.position *= Vec3{-1, 1, 1};
        key.rotation *= Vec3{1, -1, -1};
    }
    return track;
}

void read_timeline(const ModelElement& parent, Clip& clip) {
    for (const ModelElement& child : parent.children) {
        if (child.name == "Track") {
            clip.tracks.push_back(read_track(child, clip.length));
            if (child.flag("mirror")) {
                clip.tracks.push_back(twin_of(clip.tracks.back()));
            }
        } else if (child.name == "Event") {
            clip.events.push_back({read_time(child, clip.length), child.text("call")});
        } else if (child.name == "Group") {
            // A group only gathers elements: its tracks and events join the same clip, and their
            // times still count from the clip's start.
            read_timeline(child, clip);
        } else {
            child.refuse(fmt::format("a clip holds tracks and events, not <{}>", child.name));
        }
    }
}

void collect_clips(const ModelElement& element, std::vector<Clip>& clips) {
    if (element.name == "Clip") {
        clips.push_back(read_clip(element));
    } else if (element.name == "Group") {
        for (const ModelElement& child : element.children) {
            collect_clips(child, clips);
        }
    } else {
        element.refuse(fmt::format("expected <Clip>, not <{}>", element.name));
    }
}

}  // namespace

Matrix PartPose::matrix() const {
    // Scales first, then turns, then moves.
    return glm::scale(glm::translate(Matrix{1}, position) * glm::mat4_cast(rotation), scale);
}

PartPose ClipTrack::sample(float time, const PartPose& rest) const {
    const ClipKey key = key_at(keys, time);
    // The key's turn stands on the left and so comes after the rest rotation, about the parent's
    // axes rather than the part's own.
    return {rest.position + key.position, euler(key.rotation) * rest.rotation,
            rest.scale * key.scale};
}

float Clip::time_after(float elapsed) const {
    // At exactly its length a looping clip is back at 0, while any other stays at its end.
    // `glm::mod` rounds down, so -0.5 in a loop of 2 seconds gives 1.5.
    return loop ? glm::mod(elapsed, length) : std::clamp(elapsed, 0.0f, length);
}

// The first track of that name, or null if there is none. The pointer holds only as long as
// `tracks` is not changed.
const ClipTrack* Clip::find_track(std::string_view part) const {
    const auto found = std::ranges::find(tracks, part, &ClipTrack::part);
    return found == tracks.end() ? nullptr : &*found;
}

Clip read_clip(const ModelElement& element) {
    Clip clip{element.text("name"), element.number("length"), element.flag("loop")};
    clip.fade = element.number("fade", 0);
    // Checked before the timeline is read, as times there are measured against the length.
    if (clip.length <= 0) {
        element.refuse("a clip's length must be above 0");
    }
    read_timeline(element, clip);
    // Events may stand in the file in any order; those at the same time keep the order of the
    // file.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    return clip;
}

std::vector<Clip> load_clips(const Resources& resources, std::string_view path) {
    const ModelElement root = load_model_elements(resources, path);
    std::vector<Clip> clips;
    collect_clips(root, clips);
    // Has to follow `collect_clips`, which does the reading.
    root.refuse_unread();
    return clips;
}

}  // namespace platform
