/*
 * Runs the shared visual effects as routines that wait between steps, and puts skill names,
 * colours and numbers into labels. All fades go through one loop, steered by a Fade constant, and
 * both kinds of centre message go through present_message. Fades and pops check that their target
 * still exists before they touch it after a wait. The skill texts combine rows from Parser with
 * the owner's level in the save.
 */
#include "core/vfx.h"

#include "core/items.h"
#include "core/parser.h"
#include "core/scenes.h"
#include "core/skills.h"
#include "core/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"

namespace core {

using platform::Image;
using platform::Label;
using platform::Sprite;

namespace {

/// The opacity moves by `step` each `period` seconds, and stops on the first value past `bound`.
struct Fade {
    float step;
    float period;
    float bound;

    // The sign of the step tells which side of the bound is still to be crossed. From opacity 1,
    // picture_out takes 12 steps: the eleventh leaves about 0.01, the twelfth about -0.08, which
    // ends the fade after 1.2 seconds.
    bool goes_on_from(float alpha) const { return step < 0 ? alpha > bound : alpha < bound; }
};

constexpr Fade picture_out{-0.09f, 0.1f, 0};
constexpr Fade picture_in{0.1f, 0.1f, 1};
constexpr Fade picture_nearly_in{0.08f, 0.1f, 0.8f};
constexpr Fade label_out{-0.1f, 0.15f, 0};
constexpr Fade label_in{0.1f, 0.07f, 1};

/// The service outlives scenes, so a fade ends quietly when its target has gone with one.
Routine fade(Ref<platform::Drawable> target, Fade how) {
    // The colour is copied once and written back whole at each step, so a change made to the
    // target's colour during the fade is lost.
    Color color = target->color;
    while (how.goes_on_from(color.a)) {
        color.a += how.step;
        co_await seconds(how.period);
        if (!target) {
            co_return;
        }
        target->color = color;
    }
}

}  // namespace

void VFX::describe(Description<VFX> type) {
    DECLARE(type, EnemyDeadWhiteTime, EnemyDeadWhiteTimeLast, FadeTime, Alpha, RedWarningTime,
            RedWarningImage, Enemy, GameManager, DeadGold_Ob, Parser, SkillColor_Color32,
            audiosource, audiolistener);
    DECLARE(type, Fade_out_UISprite, Fade_In_UISprite, Fade_Out_Sprite, Fade_In_Sprite,
            Fade_In_Sprite_08, Fade_Out_UILabel, Fade_In_UILabel, Bigger_UILabel, BiggerAndBack,
            Off_Sound, On_Sound);
}

void VFX::on_create() {
    // Only a copy created in the title scene is kept. One that belongs to another scene, such as
    // the battle's, is not.
    if (engine().scene_index() == scenes::title_index) {
        object().keep_across_scenes();
    }
    Parser = find<core::Parser>("Parser");
}

// Centre messages.

Routine VFX::Show_CenterMassage(Ref<Label> CenterMassage_Text, Ref<Object> CenterMassage_Text_Base,
                                Ref<Object> CenterMassage_Transform_Aim, std::string Massage) {
    CenterMassage_Text->set_term(Massage);
    co_await present_message(CenterMassage_Text, CenterMassage_Text_Base,
                             CenterMassage_Transform_Aim);
    // The label is hidden by now, so its jump back to the base is not seen.
    CenterMassage_Text->object().set_position(CenterMassage_Text_Base->position());
}

Routine VFX::show_plain_message(Ref<Label> label, Ref<Object> base, Ref<Object> aim,
                                std::string text) {
    label->set_text(text);
    co_await present_message(label, base, aim);
}

Routine VFX::present_message(Ref<Label> label, Ref<Object> base, Ref<Object> aim) {
    label->show();
    label->object().set_position(base->position());
    label->object().set_scale(base->scale());
    OneMoveTween(label->object(), aim, 1.0f);
    // The slide takes the first of these two seconds, so the message rests at the aim for about
    // one second before it fades.
    co_await seconds(2.0f);
    start("Fade_Out_UILabel", label);
    // The fade needs at most eleven steps of 0.15 seconds, about 1.65 in all. With a shorter wait,
    // a late step could overwrite the opacity that is restored below for the next message.
    co_await seconds(2.0f);
    label->hide();
    label->color.a = 1;
}

// Fades.

Routine VFX::Fade_out_UISprite(Ref<Object> target) {
    co_await fade(target->get<Image>(), picture_out);
}

Routine VFX::Fade_In_UISprite(Ref<Object> target) {
    // The fade starts from the present opacity, so an image that is already opaque does not
    // change. The caller makes it transparent beforehand.
    co_await fade(target->get<Image>(), picture_in);
}

Routine VFX::Fade_Out_Sprite(Ref<Object> target) {
    co_await fade(target->get<Sprite>(), picture_out);
}

Routine VFX::Fade_In_Sprite(Ref<Object> target) {
    co_await fade(target->get<Sprite>(), picture_in);
}

Routine VFX::Fade_In_Sprite_08(Ref<Object> target) {
    co_await fade(target->get<Sprite>(), picture_nearly_in);
}

Routine VFX::Fade_Out_UILabel(Ref<Label> label) {
    co_await fade(label, label_out);
}

Routine VFX::Fade_In_UILabel(Ref<Label> label) {
    label->color.a = 0;
    co_await fade(label, label_in);
}

// Pops and moves.

Routine VFX::Bigger_UILabel(Ref<Label> label) {
    constexpr int steps = 10;
    // The growth is fixed from the first scale, so ten steps add up to exactly double. Taken anew
    // from each step's scale, it would compound to about 2.6 times.
    const Vec3 growth = label->object().scale() * 0.1f;
    for (int step = 0; step < steps; ++step) {
        co_await seconds(0.02f);
        if (!label) {
            co_return;
        }
        label->object().set_scale(label->object().scale() + growth);
    }
}

Routine VFX::Bigger_Status(Ref<Label> uilabel, Ref<Object> arrowob, float value) {
    arrowob->show();
    arrowob->set_scale(value + 1);
    uilabel->object().set_scale(value + 1);
    co_await seconds(0.3f);
    if (!arrowob || !uilabel) {
        co_return;
    }
    arrowob->set_scale(1);
    uilabel->object().set_scale(1);
    co_await seconds(1.0f);
    // Only the arrow is still needed, so the label may have gone by now.
    if (arrowob) {
        arrowob->hide();
    }
}

Routine VFX::BiggerAndBack(Ref<Object> obj) {
    obj->set_scale(1.2f);
    co_await seconds(0.3f);
    if (obj) {
        obj->set_scale(1);
        // Nothing changes during this wait. It holds back a caller that awaits the routine until
        // about 2.3 seconds after the pop began.
        co_await seconds(2.0f);
    }
}

void VFX::OneMoveTween(Ref<Object> Target, Ref<Object> Aim, float OneMoveTweenTime) {
    slide_to_marker(*Target, *Aim, OneMoveTweenTime);
}

// Sound.

void VFX::Off_Sound() {
    // This is the volume of all sound, not of audiosource alone, and On_Sound brings it back to
    // full, not to an earlier level.
    platform::set_global_volume(engine(), 0);
}

void VFX::On_Sound() {
    platform::set_global_volume(engine(), 1);
}

// Skills.

Color VFX::SkillColor(std::string_view SkillID) const {
    const int entry = skill_color_index(Parser->skill(SkillID).text("Result"));
    // The list may be shorter than the kinds of result, so a gap is reported with the skill's id.
    // With four colours, entry 4 already fails.
    if (entry >= std::ssize(SkillColor_Color32)) {
        fail("SkillColor_Color32 has no entry {} for {}", entry, SkillID);
    }
    return SkillColor_Color32[entry];
}

std::string VFX::SkillDescription(std::string ThisUIText, std::string_view ObjectID,
                                  std::string_view SkillID) const {
    const Row& skill = Parser->skill(SkillID);
    const int value = skill_value(skill, shown_skill_level(save(), ObjectID));
    return with_skill_numbers(std::move(ThisUIText), skill, value);
}

void VFX::show_skill_name(Label& label, std::string_view skill_id) const {
    label.set_term(name_term(skill_id));
    label.color = SkillColor(skill_id);
}

void VFX::show_skill_description(Label& label, std::string_view owner_id,
                                 std::string_view skill_id) const {
    // The term has to be set first, because the next line reads the resulting words back from the
    // label and fills the numbers into them.
    label.set_term(description_term(skill_id));
    label.set_text(SkillDescription(label.text(), owner_id, skill_id));
}

}  // namespace core
