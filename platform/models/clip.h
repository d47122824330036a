#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

class ModelElement;
class Resources;

/// A part's place in its parent's space.
struct PartPose {
    Vec3 position{0};
    Rotation rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Matrix matrix() const;
};

/// How a track travels to a key from the one before. `Back` overshoots; `Step` jumps on arrival.
enum class KeyEase { Smooth, Linear, In, Out, Back, Step };

/// A departure from the rest pose, so that one clip suits many models.
struct ClipKey {
    float time = 0;
    /// Added to the rest position.
    Vec3 position{0};
    /// Euler degrees about the parent's axes. Blended as numbers: 0 to 720 is two whole spins.
    Vec3 rotation{0};
    /// Multiplies the rest scale.
    Vec3 scale{1};
    KeyEase ease = KeyEase::Smooth;
};

struct ClipTrack {
    /// Empty for the animated object itself.
    std::string part;
    /// In order of time; never empty.
    std::vector<ClipKey> keys;
    /// A shared clip may name ears or wings that a model lacks.
    bool optional = false;

    /// The first key holds before its time and the last one after.
    PartPose sample(float time, const PartPose& rest = {}) const;
};

struct ClipEvent {
    float time = 0;
    std::string handler;
};

/// Keyframed movement of named parts, with handlers to call on the way. Times are in seconds.
struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
    /// The least time that `ClipPlayer::play` takes to blend into this clip.
    float fade = 0;

    /// Where the clip stands after playing for `elapsed`: wrapped if it loops, else held at its
    /// end.
    float time_after(float elapsed) const;

    const ClipTrack* find_track(std::string_view part) const;
};

/// What the mirror image of a part adds to its name: "ear" and "ear_2".
inline constexpr std::string_view twin_suffix = "_2";

/// Reads a `<Clip>`:
///
///     <Clip name="nod" length="0.5" loop="false">
///       <Track part="head">
///         <Key time="0"/>
///         <Key time="40%" at="0 -0.1 0" turn="20 0 0" scale="1.1" ease="out"/>
///         <Key time="100%"/>
///       </Track>
///       <Event time="0.2" call="Nodded"/>
///     </Clip>
Clip read_clip(const ModelElement& element);

/// Reads "models/PATH.xml", a file of nothing but clips, for objects that are not models.
std::vector<Clip> load_clips(const Resources& resources, std::string_view path);

}  // namespace platform
