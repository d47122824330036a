#pragma once

#include <string>

#include "core/vocabulary.h"

namespace core {

/// The base of a screen's controller that shows centre messages. Its `describe` begins with
/// `CenterMessage::describe(type)`, and its scene has `<Include file="center_message.xml"/>`.
class CenterMessage : public Behaviour {
public:
    /// Declares the three fields. A screen that has `Send_CenterMassage` declares that itself.
    static void describe(Description<CenterMessage> type);

    // When the scene leaves these unset, the first message takes those of the included fragment.
    Ref<platform::Label> CenterMassage_Text;
    Ref<Object> CenterMassage_Text_Base;
    Ref<Object> CenterMassage_Transform_Aim;

    /// Shows the words of a term.
    void show_message(std::string term) { start(term_message(std::move(term))); }
    /// As `show_message`, with the sound of a refusal.
    void refuse(std::string term);
    /// Whether there is a network. When there is none, it says so.
    [[nodiscard]] bool require_network();
    void hide_message();

    /// The routine of `show_message`, for another behaviour to run on this screen's label.
    Routine term_message(std::string term);
    /// Shows a text as it stands, untranslated.
    Routine Send_CenterMassage(std::string Massage);

protected:
    /// Hiding the screen ends its message's routine, which would leave the message up for good.
    void on_disable() override { hide_message(); }

private:
    void prepare_label();
};

/// Keeps the `Image` on its object just large enough to back a label's words, and as opaque.
class TextPlate : public Behaviour {
public:
    static void describe(Description<TextPlate> type);

    Ref<platform::Label> label;
    Vec2 margin{0};

private:
    // The first message may be drawn before the plate has started.
    void on_enable() override { fit(); }
    void on_late_frame() override { fit(); }
    void fit();
};

}  // namespace core
