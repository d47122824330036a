#pragma once

#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/behaviour.h"
#include "platform/widgets/button.h"
#include "platform/widgets/slider.h"

namespace samples {

using namespace platform::vocabulary;

/// A row of buttons that a panel treats as one.
class UiButtonList : public Behaviour {
public:
    static void describe(Description<UiButtonList> type);

    std::vector<Ref<platform::Button>> _buttons;

    int GetLength() { return static_cast<int>(_buttons.size()); }
    /// An index outside the list is a failure.
    Ref<platform::Button> GetButton(int index);
    void CheckFieldsIsNotNull();
};

/// Two episodes of levels, with the later half of the second still locked.
class GuiPanelCampaign : public Behaviour {
public:
    static void describe(Description<GuiPanelCampaign> type);

    Ref<platform::Button> _btnBack;
    Ref<UiButtonList> _episode1;
    Ref<UiButtonList> _episode2;

    void CheckFieldsIsNotNull();

private:
    void on_create() override;
};

/// A slider that moves an amount from one side to the other.
class GuiPanelConvert : public Behaviour {
public:
    static void describe(Description<GuiPanelConvert> type);

    Ref<platform::Label> _valueLeft;
    Ref<platform::Label> _valueRight;
    Ref<platform::Slider> _slider;

    void SetLeftToRight(float value);
    void CheckFieldsIsNotNull();

private:
    void on_create() override;
};

/// A pause menu whose options are out of reach.
class GuiPanelGameMenu : public Behaviour {
public:
    static void describe(Description<GuiPanelGameMenu> type);

    Ref<platform::Button> _btnResume;
    Ref<platform::Button> _btnOptions;
    Ref<platform::Button> _btnHelp;
    Ref<platform::Button> _btnExitGame;

    void CheckFieldsIsNotNull();

private:
    void on_create() override;
};

/// A bar that fills and empties for ever.
class GuiProgressBar : public Behaviour {
public:
    static void describe(Description<GuiProgressBar> type);

    Ref<platform::Scrollbar> _progressBar;
    /// Optional.
    Ref<platform::Label> _value;
    /// Sweeps a second.
    float _speed = 1;
    bool _isInc = true;
    float _size = 0;

    void UpdateProgressBar();
    void CheckFieldsIsNotNull();

private:
    void on_create() override;
    void on_frame() override;
};

/// One choice of a radio group. A scene names its object; `Init` finds the rest.
struct UiRadio {
    virtual ~UiRadio() = default;
    virtual void Init(platform::Engine& engine);

    Ref<Object> Radio;
    Ref<platform::Button> Button;
    Ref<platform::Widget> Rect;
    Ref<platform::Image> Image;
};

/// Buttons of which exactly one is chosen: the one that cannot be pressed.
class GuiRadioBtn : public Behaviour {
public:
    static void describe(Description<GuiRadioBtn> type);

    std::vector<UiRadio> _radios;

    static void RefreshRadioMusic(const std::vector<UiRadio>& buttons, int selectedIndex);

private:
    void on_create() override;
    /// What a radio's button calls.
    void select(int index) { RefreshRadioMusic(_radios, index); }
};

}  // namespace samples
