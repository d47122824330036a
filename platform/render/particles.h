#pragma once

#include "platform/render/drawable.h"
#include "platform/render/emitter.h"
#include "platform/render/fields.h"

namespace platform {

/// A particle effect. Hiding it ends the effect, and showing it again plays it from the start.
class Particles : public Drawable, public EmitterSettings {
public:
    static void describe(Description<Particles> type);

    /// Whether it plays whenever it is shown.
    bool autoplay = true;
    /// Destroys its object when it has played and the last particle has gone.
    bool destroy_when_done = false;

    /// Starts anew; particles that are still alive live on.
    void play();
    /// Ends the births.
    void stop();
    /// Ends the births and removes the particles.
    void clear();

    /// Emitting, or with particles that may still be alive.
    bool is_playing() const { return emitter_.alive(); }

    void draw(DrawList& list, const Paint& paint) override;

private:
    void on_enable() override;
    void on_animate() override;
    void on_disable() override { clear(); }

    Emitter emitter_;
};

}  // namespace platform
