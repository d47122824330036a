/*
 * Runs a particle effect from a clock instead of stepping each particle. `play` fixes when births
 * begin and end, and `advance` only moves the clock. `draw` first calls `catch_up`, which gives
 * the births due since the last draw, and then works out each particle's place, size and colour
 * from its age alone. The settings are not kept, so the caller passes them again at every draw.
 */
#include "platform/render/emitter.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace platform {

namespace {

constexpr int most_particles = 2000;
constexpr float shortest_round = 0.01f;

/// Calls `each` with those of the times `start`, `start + period` ... that lie from `from` up to
/// `to`, but with no more of them than there can be particles.
template <class Each>
void for_each_beat(double start, double period, double from, double to, Each each) {
    // The first beat not before `from`: with start 0, period 0.5 and from 1.2 it is beat 3, at
    // 1.5. As `to` itself is left out, two spans that meet there never give the same beat twice.
    double beat = std::max(0.0, std::ceil((from - start) / period));
    for (int left = most_particles; left > 0 && start + beat * period < to; --left) {
        each(start + beat * period);
        ++beat;
    }
}

Vec3 heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0};
}

struct Flight {
    Vec3 travelled;
    Vec3 velocity;
};

// Solves the motion in closed form, so the result does not depend on how often it is drawn.
Flight flight_after(float age, Vec3 velocity, const EmitterSettings& settings) {
    const Vec3 pull{0, -settings.gravity, 0};
    // The formula below divides by drag, so motion without it needs its own.
    if (settings.drag <= 0) {
        return {(velocity + pull * age / 2.0f) * age, velocity + pull * age};
    }
    // Pull and drag balance at this velocity, and the difference from it decays: with drag 2,
    // about 0.37 of it is left after half a second.
    const Vec3 terminal = pull / settings.drag;
    const float left = std::exp(-settings.drag * age);
    return {terminal * age + (velocity - terminal) * (1 - left) / settings.drag,
            terminal + (velocity - terminal) * left};
}

float opacity_at(float share_of_life, const EmitterSettings& settings) {
    // A length of 0 never reaches the division, as `at` is not below it. With a fade_out of 0.4, a
    // share of 0.8 gives 0.2 / 0.4, or half the opacity.
    const auto ramp = [](float at, float length) { return at < length ? at / length : 1.0f; };
    return ramp(share_of_life, settings.fade_in) * ramp(1 - share_of_life, settings.fade_out);
}

}  // namespace

void Emitter::play(const EmitterSettings& settings, std::uint32_t seed) {
    random_ = Random{seed};
    longest_life_ = std::max(settings.life.from, settings.life.to);
    // Prewarming puts the start one longest life in the past, so the first draw fills in all that
    // would still be living.
    start_ = now_ + settings.delay - (settings.loop && settings.prewarm ? longest_life_ : 0);
    // Without a rate there is only the burst, so the round is just long enough to hold its beat
    // and `alive` need not wait out the duration.
    end_ = settings.loop ? std::numeric_limits<double>::infinity()
                         : start_ + (settings.rate > 0 ? settings.duration : shortest_round);
    caught_up_ = start_;
}

void Emitter::stop() {
    // The smaller of the two, so that a late stop cannot extend births that have already ended.
    end_ = std::min(end_, now_);
}

float Emitter::between(Range range) {
    return range.at(random_.unit());
}

void Emitter::catch_up(const EmitterSettings& settings, const Matrix& matrix) {
    std::erase_if(particles_, [this](const Particle& one) { return now_ >= one.birth + one.life; });
    // Births older than the longest life could show nothing, so they are skipped after a long time
    // undrawn: with a life of 2, a clock at 10 and births given up to 3, it resumes from 8.
    const double from = std::max(caught_up_, now_ - longest_life_);
    const double to = std::min(now_, end_);
    if (settings.rate > 0) {
        for_each_beat(start_, 1.0 / settings.rate, from, to,
                      [&](double time) { give_birth(settings, matrix, time); });
    }
    // Without a loop only the beat at `start_` may count. The period is at least twice
    // `shortest_round`, so a second beat falls outside the window even when the duration is 0.
    for_each_beat(start_, std::max(settings.duration, 2 * shortest_round), from,
                  settings.loop ? to : std::min(to, start_ + shortest_round), [&](double time) {
                      for (int i = 0; i < std::min(settings.burst, most_particles); ++i) {
                          give_birth(settings, matrix, time);
                      }
                  });
    // During a delay `to` is still before `start_`, and the mark must not move back.
    caught_up_ = std::max(caught_up_, to);
}

void Emitter::give_birth(const EmitterSettings& settings, const Matrix& matrix, double time) {
    const float life = between(settings.life);
    // A particle's own life may be shorter than the longest, so one born late in a catch-up can be
    // over already.
    if (now_ >= time + life || std::ssize(particles_) >= most_particles) {
        return;
    }
    constexpr Range either_way{-0.5f, 0.5f};
    // Half the spread to either side: direction 90 with spread 60 gives 60 to 120 degrees.
    Vec3 outward = heading(settings.direction + between(either_way) * settings.spread);
    Vec3 place{0};
    switch (settings.shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Box:
            place = {between(either_way), between(either_way), between(either_way)};
            break;
        case EmitterShape::Circle:
            // The root spreads births evenly over the disc; a plain random radius would crowd the
            // middle. Halving gives a width of 1, which `area` then scales.
            place = outward * std::sqrt(between({0, 1})) / 2.0f;
            break;
        case EmitterShape::Ring:
            place = outward / 2.0f;
            break;
        case EmitterShape::Sphere: {
            // An even choice of depth covers a sphere's surface evenly. Below a spread of 180 the
            // range narrows, and at 0 all stay in the plane.
            const float depth = between({-1, 1}) * std::min(settings.spread / 180, 1.0f);
            // Keeps the length at 1: a depth of 0.6 leaves 0.8 in the plane.
            outward = outward * std::sqrt(1 - depth * depth) + Vec3{0, 0, depth};
            place = outward * std::cbrt(between({0, 1})) / 2.0f;
            break;
        }
    }
    const auto& colors = settings.colors;
    // The anchor comes from the matrix at this draw, so all births of one catch-up share it.
    // `area` scales the place but not the velocity.
    particles_.push_back(
        {.birth = time,
         .life = life,
         .anchor = matrix[3],
         .position = place * settings.area,
         .velocity = outward * between(settings.speed),
         .size = between(settings.size),
         .angle = between(settings.angle),
         .spin = between(settings.spin),
         .color =
             colors.empty() ? Color{} : colors[random_.range(0, static_cast<int>(colors.size()))]});
}

void Emitter::draw(DrawList& list, const EmitterSettings& settings, const Matrix& matrix,
                   const Paint& paint) {
    catch_up(settings, matrix);
    const Picture picture = settings.picture ? settings.picture : Picture{stock_pictures::glow};
    // One unit wide with the picture's proportions, so a 64 by 32 picture is 1 by 0.5 and the
    // particle's size becomes its width.
    const Rect unit_width = Rect::around(Vec2{0}, picture.size() / picture.size().x);
    const View& view = list.view();
    const glm::mat3 axes{matrix};
    const float scale = glm::length(axes[0]);

    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(now_ - particle.birth);
        const float share = age / particle.life;
        const Flight flight = flight_after(age, particle.velocity, settings);
        // Only the origin is held in the world; the emitter's current rotation and scale still
        // apply through `axes`.
        const Vec3 origin = settings.world_space ? particle.anchor : Vec3{matrix[3]};

        float angle = particle.angle + particle.spin * age;
        if (settings.align) {
            const Vec3 way = axes * flight.velocity;
            // The heading as seen on the viewer's plane, added to the particle's own angle.
            angle += glm::degrees(std::atan2(glm::dot(way, view.up), glm::dot(way, view.right)));
        }
        // Cosine and sine times the final width, so one vector both turns and scales the axes
        // below.
        const Vec3 turn =
            heading(angle) * particle.size * glm::mix(1.0f, settings.end_size, share) * scale;
        const Matrix facing_viewer{{view.right * turn.x + view.up * turn.y, 0},
                                   {view.up * turn.x - view.right * turn.y, 0},
                                   {view.forward, 0},
                                   {origin + axes * (particle.position + flight.travelled), 1}};

        Color color = paint.color * particle.color * mix({}, settings.end_color, share);
        color.a *= opacity_at(share, settings);
        list.picture(picture, facing_viewer, unit_width, {color, paint.grey, paint.additive});
    }
}

}  // namespace platform
