/*
 * Slides a door between its starting place and an offset from it. OnTriggerStay() notes whether
 * the visitor is the player and flips the direction on the action button. on_frame() then moves
 * the door, and checkmoved() finds out whether it really moved, which picks the sounds.
 */
#include "samples/first_person/door1.h"

#include "platform/approach.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/solid.h"
#include "platform/scene/describe.h"

namespace samples {

using namespace platform;

void door1::describe(Description<door1> type) {
    DECLARE(type, door, speed, moveposition, startposition, opendoor, closedoor, enable, ismoving,
            prevmoving);
    DECLARE(type, myAudioSource, myAudioSource2, openSound, startsound, stopsound);
    DECLARE(type, OnTriggerStay, checkmoved);
}

void door1::on_start() {
    startposition = door->position();
}

void door1::OnTriggerStay(Ref<Solid> visitor) {
    enable = visitor->object().tag() == player_tag;
    if (enable && input().button_pressed("Action")) {
        // With closedoor set, a press sets opendoor and clears closedoor; the next press swaps
        // them back.
        opendoor = closedoor;
        closedoor = !opendoor;
    }
}

void door1::on_frame() {
    if (!enable) {
        return;
    }
    // A new watch starts in each enabled frame, so ismoving follows the door with a delay of about
    // 0.2 s.
    start(checkmoved());
    if (opendoor || closedoor) {
        const Vec3 target = opendoor ? startposition + moveposition : startposition;
        door->set_position(move_toward(door->position(), target, speed * frame_time()));
    }
    play_sounds();
}

Routine door1::checkmoved() {
    constexpr float watch_seconds = 0.2f;
    const Vec3 noted = door->position();
    co_await seconds(watch_seconds);
    ismoving = door->position() != noted;
}

void door1::play_sounds() {
    if (!ismoving) {
        myAudioSource->stop();
    } else if (!myAudioSource->is_playing()) {
        myAudioSource->set_clip(openSound);
        myAudioSource->set_loop(true);
        myAudioSource->play();
    }
    // The exchange stores the state in each call, so a start or stop sounds once, and one that
    // falls while the second source is busy is skipped.
    if (std::exchange(prevmoving, ismoving) != ismoving && !myAudioSource2->is_playing()) {
        play_clip(*myAudioSource2, ismoving ? startsound : stopsound);
    }
}

}  // namespace samples
