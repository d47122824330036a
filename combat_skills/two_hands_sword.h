#pragma once

#include <string>

#include "combat_skills/held_weapon.h"
#include "platform/audio/sound.h"

namespace combat_skills {

/// The phases of a two-handed swing; `Ready` is the wind-up and `End` the recovery.
enum class PlayerStats { Idle, Ready, Impact, End };

constexpr std::string_view enumerators(PlayerStats) {
    return "Idle Ready Impact End";
}

/// Animates a two-handed sword: one wind-up, then blow after blow for as long as more are asked
/// for. Each clip's last event calls the next phase.
class TwoHandsSword_Ani : public HeldWeapon {
public:
    static void describe(Description<TwoHandsSword_Ani> type);

    /// The names of the clips. `Stand` raises the sword.
    std::string Idle, Ready, Impact, Impact2, End, Hide, Stand;
    Ref<AudioSource> audiosource;
    platform::Sound AttackSound;

    PlayerStats PS = PlayerStats::Idle;
    /// A further blow is queued.
    bool Attack_Ready = false;
    /// Which of the two blows was drawn last.
    int EE = 0;

    /// Asks for a blow.
    void TwoHandsSword_Click();
    void Play_Ready();
    void Play_Impact();
    void After_Impact();
    void Play_End();
    void Play_Idle();
    void Play_Hide();
    void Play_Stand();

private:
    void on_start() override;
    void on_frame() override;

    Routine Do_Stand();
    Routine NextAnimWait(float wait_time);
};

}  // namespace combat_skills
