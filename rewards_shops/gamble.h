#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/center_message.h"
#include "platform/render/fields.h"
#include "platform/render/picture.h"
#include "rewards_shops/vocabulary.h"

namespace platform {
class Sprite;
}

namespace rewards_shops {

class Slot_UI;

enum class SpinStatus { Ing, Stop };
constexpr std::string_view enumerators(SpinStatus) {
    return "Ing Stop";
}
using SpinStatus_1 = SpinStatus;
using SpinStatus_2 = SpinStatus;
using SpinStatus_3 = SpinStatus;

/// The symbols of one reel. At rest they stand a unit apart, the first lowest.
class ReelPosition : public Behaviour {
public:
    static void describe(Description<ReelPosition> type);

    std::array<Ref<Object>, 8> SimbolPosition;
};

/// The three-reel gamble. A spin is won or lost as it begins; the reels only act that out, and the
/// gold changes when the third one stops.
class Slot_machine : public core::CenterMessage {
public:
    static void describe(Description<Slot_machine> type);

    template <class T>
    using PerReel = std::array<T, 3>;

    void Spinning();
    /// Moves reel 1, 2 or 3 by one frame.
    void SpiningReelChoice(int reel_number);

    // These count the reels from 0.
    void Move(int reel);
    /// Puts a new symbol at the top, in the slot that is being refilled.
    void Make(int reel);
    void PositionSimbolRight(int reel);

    void Result();
    /// Blinks the signs of a win.
    Routine Ggambak();

    /// Of the falling symbols, in canvas pixels a second.
    float Speed = 0;
    Ref<platform::Sprite> MakingSimbol;
    /// Symbols count from 1, and random ones stay below `SimbolMax`.
    std::vector<platform::Picture> SimbolImageSet_1;
    int SimbolMax = 0;
    PerReel<Ref<ReelPosition>> ReelIndex;
    PerReel<Ref<Object>> MakingSimbolParent;
    /// Where symbols appear, and where they leave.
    PerReel<Ref<Object>> MakePoint, RegenPoint;
    /// The symbols that a reel makes in a spin. A multiple of 8 stops the planted one on the line.
    PerReel<int> BingGoSpinCount{};
    Ref<Slot_UI> slot_ui;
    float GgambakTime = 0;
    Ref<Object> DotBox;
    Ref<Object> SlotMainMassage;
    /// Heard while the third reel turns.
    Ref<platform::AudioSource> Whirr;

    SpinStatus_1 Spinstatus_1 = SpinStatus::Stop;
    SpinStatus_2 Spinstatus_2 = SpinStatus::Stop;
    SpinStatus_3 Spinstatus_3 = SpinStatus::Stop;
    /// Made since the reel last stopped.
    PerReel<int> SimbolSpinCount{};
    /// The slot that is being refilled.
    PerReel<int> Simbol_Reel_i{};
    /// The reel that is being moved.
    int j = 0;
    /// The symbol that is being made, and the one that was made last.
    int ChoiceSimbol = 0;
    int BeforeChoice = 0;
    /// The spin's draw, whether it wins, and its row of `BingGoSimbolCombination`.
    float BingGoPro = 0;
    bool BingGobool = false;
    int ChoiceBingGoSimbolCombination = 0;
    /// The winning lines. All reels plant the middle symbol, and the last row is never drawn.
    std::array<PerReel<int>, 10> BingGoSimbolCombination{{{1, 1, 1},
                                                          {2, 2, 2},
                                                          {3, 3, 3},
                                                          {4, 4, 4},
                                                          {5, 5, 5},
                                                          {6, 6, 6},
                                                          {7, 7, 7},
                                                          {8, 8, 8},
                                                          {9, 9, 9},
                                                          {10, 10, 10}}};

    // A scene may set these, but they have no part in the play.
    std::vector<std::vector<Ref<Object>>> Simbol_Reel;
    std::vector<Ref<Object>> Simbol_Reel_1, Simbol_Reel_2, Simbol_Reel_3;
    Ref<Object> MakingSimbolPosition;
    std::string SimbolSpinCountString;
    int SpininReel = 1;
    int test = 0;

private:
    void on_frame() override;

    SpinStatus& status(int reel);
    int winning_symbol() const {
        return BingGoSimbolCombination.at(ChoiceBingGoSimbolCombination)[1];
    }
    /// Gives whether the reel came to its stop.
    bool lower(int reel, float distance);
    void stop_reel(int reel);
    platform::Picture& on_the_line(int reel);
    void make_line_agree(int reel);
    void show_win(bool shown);
};

/// Marks the gamble's screen.
class UI_Gamble : public Behaviour {
public:
    static void describe(Description<UI_Gamble> type);
};

}  // namespace rewards_shops
