#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/range.h"
#include "platform/scene/random.h"

namespace platform {

/// Where particles are born. `Point` and `Box` send them along `direction`; the others outward.
enum class EmitterShape { Point, Box, Circle, Ring, Sphere };

/// How particles are born and how they move. Each draws its own value from every `Range`.
/// Lengths are in the emitter's own units, angles in degrees and times in seconds.
struct EmitterSettings {
    /// A soft glow when empty.
    Picture picture;
    /// Births a second, and births at the start of each round.
    float rate = 0;
    int burst = 0;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// A looping emitter begins as if it had been running for a while.
    bool prewarm = false;

    EmitterShape shape = EmitterShape::Point;
    /// The shape's width, height and depth.
    Vec3 area{0};
    /// Anticlockwise from the right, and the width of the fan around it.
    float direction = 90;
    float spread = 360;
    Range speed{100};
    /// Downward acceleration.
    float gravity = 0;
    /// How fast speed dies away: to about a third in 1 / `drag` seconds.
    float drag = 0;
    /// Particles stay where they were born when the emitter moves.
    bool world_space = false;

    Range life{1};
    /// The picture's width.
    Range size{32};
    /// Multiplies the size by the end of a life.
    float end_size = 1;
    Range angle{0};
    Range spin{0};
    /// Turns the picture's right-hand side to where it is heading.
    bool align = false;

    /// Each particle takes one of these at random; white when there are none.
    std::vector<Color> colors;
    /// Multiplies the colour by the end of a life.
    Color end_color;
    /// The shares of a life spent appearing and vanishing.
    float fade_in = 0;
    float fade_out = 0.4f;
};

/// A running particle effect. Only its clock runs with the game: particles are born when they are
/// first drawn, and where each one is follows from its age.
class Emitter {
public:
    void play(const EmitterSettings& settings, std::uint32_t seed);
    /// Ends the births; the living go on to the end of their lives.
    void stop();
    /// Ends the births and the living.
    void clear() { *this = {}; }
    void advance(float seconds) { now_ += seconds; }

    /// Whether anything may still be seen.
    bool alive() const { return now_ < end_ + longest_life_; }

    void draw(DrawList& list, const EmitterSettings& settings, const Matrix& matrix,
              const Paint& paint);

private:
    struct Particle {
        double birth;
        float life;
        /// The emitter's place in the world at the birth.
        Vec3 anchor;
        Vec3 position;
        Vec3 velocity;
        float size;
        float angle;
        float spin;
        Color color;
    };

    void catch_up(const EmitterSettings& settings, const Matrix& matrix);
    void give_birth(const EmitterSettings& settings, const Matrix& matrix, double time);
    float between(Range range);

    std::vector<Particle> particles_;
    Random random_{0};
    double now_ = 0;
    double start_ = 0;
    double end_ = 0;
    /// Births before this time have been given.
    double caught_up_ = 0;
    float longest_life_ = 0;
};

}  // namespace platform
