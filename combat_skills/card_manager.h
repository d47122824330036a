#pragma once

#include <array>
#include <string>

#include "combat_skills/forward.h"
#include "core/items.h"

namespace combat_skills {

/// The deck in battle. Each card fights by itself: it cools down, lunges, shows its effect, strikes
/// and steps back.
class CardManager : public Behaviour {
public:
    static void describe(Description<CardManager> type);

    template <class T>
    using PerCard = std::array<T, core::deck_size>;

    Ref<core::Parser> Parser;
    Ref<core::StatusManager> StatusManager;
    Ref<combat::GameManager> GameManager;
    Ref<combat_skills::SkillManager> SkillManager;

    Ref<Object> CharacterIcon_Template;
    /// Unset at an empty position.
    PerCard<Ref<CharacterIcon_Templet>> CharacterIconInDec;
    /// Each card's holder, where it lunges to and where it rests.
    PerCard<Ref<Object>> Target, Aim, Base;

    PerCard<std::string> CharacterID, Skill_ID;
    /// The form of the effect ("Stand", "Bullet" or "Blast") and its template in "Skill_FX/".
    PerCard<std::string> FX_MoveType, FX_ObjectType;
    /// Seconds.
    PerCard<int> CoolTime{};
    /// The skill system's operation that deals the blow.
    PerCard<std::string> SkillFunction;

    /// The effects' templates, and their copies while they play.
    PerCard<Ref<Object>> Skill_FX, FXX;
    /// Where the effects of the three forms are hung.
    PerCard<Ref<Object>> DecFX_Parent, Lean_DecFX_Parent, Blast_Parent;
    PerCard<Vec3> LeanBase{};
    /// What a blast faces.
    Ref<Object> FX_Aim;

    void Set_Dec();
    void Set_FX();
    void CardCoolTime();
    /// One card's round of attacks.
    Routine Dec_co(int position);
    void OneMoveTween(Ref<Object> target, Ref<Object> aim, float time, float delay = 0);

private:
    void on_create() override;
    void on_start() override;

    Routine attack_standing(int position);
    Routine attack_with_bullet(int position);
    Routine attack_with_blast(int position);
    void strike(int position);
    void step_back(int position, float time);
};

}  // namespace combat_skills
