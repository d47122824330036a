/*
 * Shows a screen's messages and fits a plate behind their words. Both message routines first call
 * `prepare_label`, which finds the label and its two markers if need be, and then wait for a `VFX`
 * routine that does the showing. `TextPlate` works apart from this and follows its label's bounds
 * and opacity frame by frame.
 */
#include "core/center_message.h"

#include "core/online.h"
#include "core/vfx.h"
#include "platform/audio/sound.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"

namespace core {

void CenterMessage::describe(Description<CenterMessage> type) {
    DECLARE(type, CenterMassage_Text, CenterMassage_Text_Base, CenterMassage_Transform_Aim);
}

void CenterMessage::refuse(std::string term) {
    platform::play_sound(engine(), {"ui/refuse"});
    show_message(std::move(term));
}

bool CenterMessage::require_network() {
    const bool online = has_network(engine());
    if (!online) {
        refuse(no_network_term);
    }
    return online;
}

void CenterMessage::hide_message() {
    // The label can still be unset here, as disabling a screen also calls this, perhaps before its
    // first message.
    if (CenterMassage_Text) {
        CenterMassage_Text->hide();
    }
}

Routine CenterMessage::term_message(std::string term) {
    prepare_label();
    co_await find<VFX>("VFX")->Show_CenterMassage(CenterMassage_Text, CenterMassage_Text_Base,
                                                  CenterMassage_Transform_Aim, std::move(term));
}

Routine CenterMessage::Send_CenterMassage(std::string Massage) {
    prepare_label();
    co_await find<VFX>("VFX")->show_plain_message(CenterMassage_Text, CenterMassage_Text_Base,
                                                  CenterMassage_Transform_Aim, std::move(Massage));
}

void CenterMessage::prepare_label() {
    // The label stands for all three fields: a scene that sets it has to set both markers too,
    // since they are then not looked up.
    if (!CenterMassage_Text) {
        const Object* fragment = engine().find("CenterMessage");
        if (fragment == nullptr) {
            fail("the scene does not include center_message.xml");
        }
        CenterMassage_Text = fragment->find_downward<platform::Label>();
        CenterMassage_Text_Base = fragment->find_below("CenterMassage_Text_Base");
        CenterMassage_Transform_Aim = fragment->find_below("CenterMassage_Transform_Aim");
    }
    // A message that was cut short may have left the label faded.
    if (!CenterMassage_Text->is_shown()) {
        CenterMassage_Text->color.a = 1;
    }
}

void TextPlate::describe(Description<TextPlate> type) {
    DECLARE(type, label, margin);
}

void TextPlate::fit() {
    auto& plate = object().get<platform::Image>();
    // The margin counts on both sides: words of 200 by 40 with a margin of 10 by 5 get a plate of
    // 220 by 50.
    plate.size = label->layout().bounds.size() + 2.0f * margin;
    plate.color.a = label->color.a;
}

}  // namespace core
