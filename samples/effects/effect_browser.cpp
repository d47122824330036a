/*
 * Cycles through a list of effect templates with one live copy at a time. Key presses go to
 * leaf(), which destroys the copy, moves the index and clears checkEffect; the next on_frame()
 * sees the cleared flag and makes the new copy. The click handlers flip a flag and apply it to the
 * camera animation, the light or the figure. FTMC01_DeadTime works apart from this and runs an
 * effect's own clock from creation to fade to removal.
 */
#include "samples/effects/effect_browser.h"

#include "platform/input/input.h"
#include "platform/scene/describe.h"

namespace samples {

void FTMC01_ClickToSpawn::describe(Description<FTMC01_ClickToSpawn> type) {
    DECLARE(type, camObject, lightObject, robotObject, nameLabel, effects, particleNum, spawned,
            checkEffect, checkChara, checkLight, checkCamera, camAnim);
    DECLARE(type, OnClick_cam, OnClick_light, OnClick_chara);
}

void FTMC01_ClickToSpawn::on_start() {
    camAnim = camObject->get<platform::Animator>();
}

void FTMC01_ClickToSpawn::on_frame() {
    if (!checkEffect) {
        spawned = effects.at(particleNum)->copy_at(Vec3{0});
        checkEffect = true;
    }
    const auto& input = engine().system<platform::Input>();
    if (input.key_pressed("Left")) {
        leaf(-1);
    }
    if (input.key_pressed("Right")) {
        leaf(1);
    }
    nameLabel->set_text(effects.at(particleNum)->name());
}

void FTMC01_ClickToSpawn::leaf(int step) {
    // A timed effect may have removed itself already.
    if (spawned) {
        spawned->destroy();
    }
    const int count = static_cast<int>(effects.size());
    // Adding count keeps the sum from going negative: with 5 effects, a step of -1 from 0 gives (0
    // - 1 + 5) % 5 = 4, the last one.
    particleNum = (particleNum + step + count) % count;
    checkEffect = false;
}

void FTMC01_ClickToSpawn::OnClick_cam() {
    checkCamera = !checkCamera;
    camAnim->speed = checkCamera ? 1 : 0;
}

void FTMC01_ClickToSpawn::OnClick_light() {
    checkLight = !checkLight;
    lightObject->set_shown(checkLight);
}

void FTMC01_ClickToSpawn::OnClick_chara() {
    checkChara = !checkChara;
    robotObject->set_shown(checkChara);
}

void FTMC01_DeadTime::describe(Description<FTMC01_DeadTime> type) {
    DECLARE(type, deadTime, startFade, counter, counterSwitch, anim);
}

void FTMC01_DeadTime::on_create() {
    object().destroy(deadTime);
    const auto animators = object().find_all<platform::Animator>();
    anim.assign(animators.begin(), animators.end());
}

void FTMC01_DeadTime::on_frame() {
    counter += frame_time();
    // The exchange runs only once counter has passed startFade, and its stored true keeps later
    // frames from sending the trigger again.
    if (counter > startFade && !std::exchange(counterSwitch, true)) {
        for (const auto& animator : anim) {
            animator->set_trigger("FadeTrigger");
        }
    }
}

void ParticleSystemScaler::describe(Description<ParticleSystemScaler> type) {
    DECLARE(type, particlesScale, oldScale);
}

}  // namespace samples
