/*
 * Sets up small interface panels on creation and then reacts to sliders, buttons and passing
 * frames. Menus lock some of their buttons once, while the slider and the radio group attach
 * bindings that call back a method by the name declared in describe. The progress bar needs no
 * input and advances in on_frame. Reference checks go through ToolDataIntegrity, which reports an
 * empty reference and returns, so one pass can report several.
 */
#include "samples/panels/panels.h"

#include "platform/scene/describe.h"
#include "samples/panels/tool_data_integrity.h"

namespace samples {

namespace {

void check_all(platform::Engine& engine, std::initializer_list<platform::AnyRef> references) {
    for (const platform::AnyRef& reference : references) {
        ToolDataIntegrity::CheckNotNull(engine, reference);
    }
}

}  // namespace

void UiButtonList::describe(Description<UiButtonList> type) {
    DECLARE(type, _buttons, GetLength, GetButton, CheckFieldsIsNotNull);
}

Ref<platform::Button> UiButtonList::GetButton(int index) {
    // Valid indices run from 0 to one below the length: in a list of five, index 5 already fails.
    if (index < 0 || index >= GetLength()) {
        fail("{} out of max {}", index, GetLength());
    }
    return _buttons[index];
}

void UiButtonList::CheckFieldsIsNotNull() {
    for (const auto& button : _buttons) {
        ToolDataIntegrity::CheckNotNull(engine(), button);
    }
}

void GuiPanelCampaign::describe(Description<GuiPanelCampaign> type) {
    DECLARE(type, _btnBack, _episode1, _episode2, CheckFieldsIsNotNull);
}

void GuiPanelCampaign::CheckFieldsIsNotNull() {
    check_all(engine(), {_btnBack, _episode1, _episode2});
    _episode1->CheckFieldsIsNotNull();
    _episode2->CheckFieldsIsNotNull();
}

void GuiPanelCampaign::on_create() {
    CheckFieldsIsNotNull();
    // Integer division puts the middle button of an odd list in the locked half: of five buttons,
    // 2, 3 and 4 are locked; of six, 3, 4 and 5.
    for (int index = _episode2->GetLength() / 2; index < _episode2->GetLength(); ++index) {
        _episode2->GetButton(index)->set_interactable(false);
    }
}

void GuiPanelConvert::describe(Description<GuiPanelConvert> type) {
    DECLARE(type, _valueLeft, _valueRight, _slider, SetLeftToRight, CheckFieldsIsNotNull);
}

void GuiPanelConvert::CheckFieldsIsNotNull() {
    check_all(engine(), {_valueLeft, _valueRight, _slider});
}

void GuiPanelConvert::on_create() {
    constexpr float most = 100;
    _slider->set_whole_numbers(true);
    // The name has to match the one declared in describe, so renaming the method means changing
    // both.
    _slider->change.push_back(platform::binding_to(*this, "SetLeftToRight"));
    _slider->set_range(-most, most);
    _slider->set_value(0);
}

// The two sides mirror each other: a value of 30 shows -30 on the left and 30 on the right.
void GuiPanelConvert::SetLeftToRight(float value) {
    // Written as sums with zero, so that the middle reads "0" on both sides and never "-0".
    _valueLeft->set_text(fmt::format("{}", 0.0f - value));
    _valueRight->set_text(fmt::format("{}", 0.0f + value));
}

void GuiPanelGameMenu::describe(Description<GuiPanelGameMenu> type) {
    DECLARE(type, _btnResume, _btnOptions, _btnHelp, _btnExitGame, CheckFieldsIsNotNull);
}

void GuiPanelGameMenu::CheckFieldsIsNotNull() {
    check_all(engine(), {_btnResume, _btnOptions, _btnHelp, _btnExitGame});
}

void GuiPanelGameMenu::on_create() {
    CheckFieldsIsNotNull();
    _btnOptions->set_interactable(false);
}

void GuiProgressBar::describe(Description<GuiProgressBar> type) {
    DECLARE(type, _progressBar, _value, _speed, _isInc, _size);
    DECLARE(type, UpdateProgressBar, CheckFieldsIsNotNull);
}

void GuiProgressBar::CheckFieldsIsNotNull() {
    check_all(engine(), {_progressBar});
}

// Starts empty and filling, whatever the scene had set for those two fields, and draws that state
// before the first frame passes.
void GuiProgressBar::on_create() {
    _size = 0;
    _isInc = true;
    UpdateProgressBar();
}

void GuiProgressBar::on_frame() {
    // At a speed of 0.5 the bar takes two seconds from empty to full.
    const float step = frame_time() * _speed;
    _size += _isInc ? step : -step;
    // The overshoot is dropped at the turn: 0.98 plus a step of 0.05 is cut back to 1 and the
    // direction flips. The limit must be chosen before the flip, since both depend on _isInc.
    if (_isInc ? _size > 1 : _size < 0) {
        _size = _isInc ? 1 : 0;
        _isInc = !_isInc;
    }
    UpdateProgressBar();
}

void GuiProgressBar::UpdateProgressBar() {
    _progressBar->set_size(_size);
    if (_value) {
        // The cast cuts off the fraction, so 0.756 shows as 75.
        _value->set_text(std::to_string(static_cast<int>(_size * 100)));
    }
}

// Radio must be set beforehand, as the other three references are looked up from it. Any that is
// still empty afterwards is reported.
void UiRadio::Init(platform::Engine& engine) {
    ToolDataIntegrity::CheckNotNull(engine, Radio);
    Button = Radio->find<platform::Button>();
    Rect = Radio->find<platform::Widget>();
    Image = Radio->find<platform::Image>();
    check_all(engine, {Button, Rect, Image});
}

// To scenes, copies and tools a radio is just its object.

static void parse_field(UiRadio& field, std::string_view text,
                        const platform::FieldSource& source) {
    // Button, Rect and Image are left untouched here; Init fills them in.
    platform::parse_field(field.Radio, text, source);
}

static platform::Value field_value(const UiRadio& field) {
    return field.Radio;
}

// The found references need no redirecting, because on_create runs Init and looks them up again
// from Radio.
static void redirect_references(UiRadio& field, const platform::CopyMap& map) {
    map.redirect(field.Radio);
}

void GuiRadioBtn::describe(Description<GuiRadioBtn> type) {
    DECLARE(type, _radios);
    // The public name stands for the member select, which takes just the index; the static
    // function also wants the list, which a button's binding does not supply.
    platform::declare(type, "RefreshRadioMusic", &GuiRadioBtn::select);
}

void GuiRadioBtn::on_create() {
    if (_radios.empty()) {
        engine().log("WTF?");
        return;
    }
    for (int index = 0; index < std::ssize(_radios); ++index) {
        _radios[index].Init(engine());
        // Each button carries its own index, which select receives on a click.
        _radios[index].Button->click.push_back(
            platform::binding_to(*this, "RefreshRadioMusic", index));
    }
    // Comes after the loop because it touches the Button of every radio, and those are empty until
    // Init has run.
    RefreshRadioMusic(_radios, 0);
}

void GuiRadioBtn::RefreshRadioMusic(const std::vector<UiRadio>& buttons, int selectedIndex) {
    for (int index = 0; index < std::ssize(buttons); ++index) {
        // Enabling all the others in the same pass releases the previous choice, so nobody has to
        // remember it.
        buttons[index].Button->set_interactable(index != selectedIndex);
    }
}

}  // namespace samples
