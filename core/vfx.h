#pragma once

#include <string>
#include <vector>

#include "core/vocabulary.h"

namespace core {

class Parser;

/// The effects that every screen shares, on the persistent object "VFX": centre messages, fades,
/// pops, the music and skill texts. The combat scene has a second one for the battle's feedback.
///
/// Fades are started by name on the service: `VFX->start("Fade_out_UISprite", object)`. The caller
/// runs the message and the pops itself: `start(VFX->BiggerAndBack(icon))`.
class VFX : public Behaviour {
public:
    static void describe(Description<VFX> type);

    float EnemyDeadWhiteTime = 0;
    float EnemyDeadWhiteTimeLast = 0;
    float FadeTime = 0;
    float Alpha = 0;
    float RedWarningTime = 0;
    Ref<Object> RedWarningImage;
    Ref<Object> Enemy;
    Ref<Object> GameManager;
    Ref<Object> DeadGold_Ob;
    Ref<core::Parser> Parser;
    /// By the kind of a skill's result; see `skill_color_index`.
    std::vector<Color> SkillColor_Color32;
    /// The lobby's music.
    Ref<platform::AudioSource> audiosource;
    Ref<Object> audiolistener;

    /// Slides the label from the base to the aim with the words of a term, then fades and hides it.
    Routine Show_CenterMassage(Ref<platform::Label> CenterMassage_Text,
                               Ref<Object> CenterMassage_Text_Base,
                               Ref<Object> CenterMassage_Transform_Aim, std::string Massage);
    /// The same with a text as it stands. The label is left at the aim.
    Routine show_plain_message(Ref<platform::Label> label, Ref<Object> base, Ref<Object> aim,
                               std::string text);

    // Of an object that carries an `Image`.
    Routine Fade_out_UISprite(Ref<Object> target);
    Routine Fade_In_UISprite(Ref<Object> target);
    // Of an object that carries a `Sprite`.
    Routine Fade_Out_Sprite(Ref<Object> target);
    Routine Fade_In_Sprite(Ref<Object> target);
    Routine Fade_In_Sprite_08(Ref<Object> target);

    Routine Fade_Out_UILabel(Ref<platform::Label> label);
    Routine Fade_In_UILabel(Ref<platform::Label> label);
    /// Grows the label to twice its size.
    Routine Bigger_UILabel(Ref<platform::Label> label);

    /// Marks a figure that has risen: shows its arrow and briefly scales both to 1 + `value`.
    Routine Bigger_Status(Ref<platform::Label> uilabel, Ref<Object> arrowob, float value);
    Routine BiggerAndBack(Ref<Object> obj);

    void OneMoveTween(Ref<Object> Target, Ref<Object> Aim, float OneMoveTweenTime);

    void Off_Sound();
    void On_Sound();

    Color SkillColor(std::string_view SkillID) const;
    /// The text with the skill's numbers filled in, at the skill level of its owner `ObjectID`.
    std::string SkillDescription(std::string ThisUIText, std::string_view ObjectID,
                                 std::string_view SkillID) const;
    /// Gives the label the skill's name, in the skill's colour.
    void show_skill_name(platform::Label& label, std::string_view skill_id) const;
    /// Gives the label the skill's description, with its numbers filled in.
    void show_skill_description(platform::Label& label, std::string_view owner_id,
                                std::string_view skill_id) const;

    // The battle's feedback. `combat/` defines these, and declares them to scenes with
    // `VFX::describe_battle_effects(registry.description<VFX>())`.

    static void describe_battle_effects(Description<VFX> type);

    Routine Damaged_RedWarning();
    /// Dims and hides the defeated monster, then calls for the next.
    Routine Monster_Dead_VFX();
    /// Blinks the object and leaves it hidden.
    Routine Wink(Ref<Object> target);
    void DeadGold_VFX();
    Routine DeadGold_VFX_Co();

private:
    void on_create() override;

    /// Everything of a centre message but its words.
    Routine present_message(Ref<platform::Label> label, Ref<Object> base, Ref<Object> aim);
};

}  // namespace core
