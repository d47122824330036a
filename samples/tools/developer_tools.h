#pragma once

#include "platform/scene/behaviour.h"

namespace samples {

using namespace platform::vocabulary;

/// Plays a bone-animated figure's clips "Atk_" + `no` and "Idle_" + `no` from the keypad:
/// 9 attacks and then idles, 8 stops, 7 attacks and 6 idles.
class KeypadTester : public Behaviour {
public:
    static void describe(Description<KeypadTester> type);

    std::string no;

protected:
    void on_frame() override;

    Routine attack_then_idle(std::string number);
    std::string first_clip_number() const;
};

/// The tester for one character. With no number it tries the figure's first clip.
class TestAnimation : public KeypadTester {
public:
    static void describe(Description<TestAnimation> type);

    Routine cheatAniPlay(std::string number);
};

/// The tester for a range of characters, which its object's name gives: "Hero_0012_0014".
/// Keypad 1 to 5 choose among them.
class TestAnimation_a : public KeypadTester {
public:
    static void describe(Description<TestAnimation_a> type);

    /// The number that the choices count from.
    std::string _no;

    Routine cheatAniPlay(std::string number) { return attack_then_idle(std::move(number)); }
    void ChangeNo(int plus);

private:
    void on_start() override;
    void on_frame() override;
};

/// Turns one object grey for good.
class GrayScale : public Behaviour {
public:
    static void describe(Description<GrayScale> type);

    Ref<Object> Zorvbabo;

    void DoGray();

private:
    void on_start() override { DoGray(); }
};

}  // namespace samples
