/*
 * Runs a three-reel slot machine whose outcome is drawn as the spin begins. Spinning sets all
 * reels turning, and on_frame lowers their symbols, replacing those that leave at the bottom,
 * until a reel has made its set number. On a win a chosen symbol is planted so that it comes to
 * rest on the line. The third reel's stop settles the gold, so it has to be the last to stop.
 */
#include "rewards_shops/gamble.h"

#include "core/whole.h"
#include "platform/audio/audio_source.h"
#include "platform/render/image.h"
#include "platform/scene/describe.h"
#include "rewards_shops/gamble_purse.h"

namespace rewards_shops {
namespace {

constexpr int reel_count = 3;
constexpr int last_reel = reel_count - 1;
constexpr int slot_count = 8;

/// Of a hundred draws, those from this one up win.
constexpr int least_winning_draw = 70;
constexpr int winning_symbols = 9;
constexpr int win_factor = 3;

/// The winning symbol is planted this many before a reel's stop, which leaves it in `line_slot`.
constexpr int planted_before_stop = 7;
// Slots are refilled in turn from 0, so symbol n of a spin, counted from 0, lands in slot n % 8.
// With a stop at 24 the planted one is number 17, which is slot 1.
constexpr int line_slot = slot_count - planted_before_stop;

constexpr Vec3 symbol_scale{0.7f, 0.7f, 1};
// Odd, so that the last blink is a hidden one and the signs then visibly come on to stay.
constexpr int blink_steps = 7;

}  // namespace

void UI_Gamble::describe(Description<UI_Gamble>) {}

void ReelPosition::describe(Description<ReelPosition> type) {
    DECLARE(type, SimbolPosition);
}

void Slot_machine::describe(Description<Slot_machine> type) {
    CenterMessage::describe(type);
    DECLARE(type, Speed, MakingSimbol, Simbol_Reel_i, SimbolImageSet_1, ChoiceSimbol, SimbolMax,
            MakingSimbolParent, Spinstatus_1, Spinstatus_2, Spinstatus_3, SimbolSpinCount,
            BingGoSpinCount, RegenPoint, MakePoint, j, ReelIndex, ChoiceBingGoSimbolCombination,
            BingGoPro, BingGobool, slot_ui, GgambakTime, DotBox, SlotMainMassage, Whirr,
            BeforeChoice, BingGoSimbolCombination);
    DECLARE(type, Simbol_Reel, Simbol_Reel_1, Simbol_Reel_2, Simbol_Reel_3, MakingSimbolPosition,
            SimbolSpinCountString, SpininReel, test);
    DECLARE(type, Spinning, SpiningReelChoice, Move, Make, PositionSimbolRight, Result, Ggambak);
}

SpinStatus& Slot_machine::status(int reel) {
    // The temporary array holds pointers to members, so the reference stays valid after it is
    // gone. A reel outside 0 to 2 throws.
    return *std::array{&Spinstatus_1, &Spinstatus_2, &Spinstatus_3}.at(reel);
}

void Slot_machine::Spinning() {
    // A refused spin leaves everything as it was. The bet is not taken here but in Result.
    if (slot_ui->Betgold > slot_ui->Curgold) {
        refuse("Gamble_BetTooHigh");
        return;
    }
    // The blinking must end first, or it could show the signs again after they are hidden.
    stop("Ggambak");
    show_win(false);
    Spinstatus_1 = Spinstatus_2 = Spinstatus_3 = SpinStatus::Ing;
    const int draw = random().range(0, 100);
    BingGoPro = static_cast<float>(draw);
    // The upper bound is exclusive, so draws run from 0 to 99 and 70 to 99 win: 30 in 100.
    BingGobool = draw >= least_winning_draw;
    if (BingGobool) {
        ChoiceBingGoSimbolCombination = random().range(0, winning_symbols);
    }
    Whirr->play();
}

void Slot_machine::on_frame() {
    for (int reel = 0; reel < reel_count; ++reel) {
        if (status(reel) == SpinStatus::Ing) {
            j = reel;
            Move(reel);
        }
    }
    // A second pass, so a reel that stopped just above is set straight within the same frame.
    for (int reel = 0; reel < reel_count; ++reel) {
        if (status(reel) == SpinStatus::Stop) {
            PositionSimbolRight(reel);
        }
    }
}

void Slot_machine::SpiningReelChoice(int reel_number) {
    if (reel_number >= 1 && reel_number <= reel_count) {
        Move(reel_number - 1);
    }
}

void Slot_machine::Move(int reel) {
    // A long frame goes in several steps, or symbols would leave out of their turn.
    const float longest_step = MakingSimbolParent.at(reel)->world_scale().y / 2;
    float left = Speed * frame_time();
    // With symbols 40 apart the longest step is 20, and a frame of 50 goes as 20, 20 and 10. A
    // scale of 0 would never use up `left`, hence the guard. Once the reel stops, the rest of the
    // distance is dropped.
    while (left > 0 && longest_step > 0 && !lower(reel, std::min(left, longest_step))) {
        left -= longest_step;
    }
}

bool Slot_machine::lower(int reel, float distance) {
    auto& symbols = ReelIndex[reel]->SimbolPosition;
    const auto drop = [](Object& symbol, float by) {
        symbol.set_world_position(symbol.world_position() - Vec3{0, by, 0});
    };
    bool stopped = false;
    for (int slot = 0; slot < slot_count; ++slot) {
        drop(*symbols[slot], distance);
        const float past_the_end =
            RegenPoint[reel]->world_position().y - symbols[slot]->world_position().y;
        if (past_the_end >= 0) {
            symbols[slot]->destroy();
            // Make reads this to know which slot to fill, so it must be set first.
            Simbol_Reel_i[reel] = slot;
            Make(reel);
            drop(*symbols[slot], past_the_end);  // keeps the symbols evenly spaced
        }
        // stop_reel puts the count back to 0, which keeps this from passing again for the slots
        // that follow. That needs a spin count above 0.
        if (SimbolSpinCount[reel] >= BingGoSpinCount[reel]) {
            stop_reel(reel);
            stopped = true;
        }
    }
    return stopped;
}

void Slot_machine::Make(int reel) {
    const bool plants =
        BingGobool && SimbolSpinCount.at(reel) == BingGoSpinCount[reel] - planted_before_stop;
    ChoiceSimbol = plants ? winning_symbol() : random().range(1, SimbolMax);
    // Set on the template before it is copied, so that the copy carries the picture.
    MakingSimbol->picture = SimbolImageSet_1.at(ChoiceSimbol - 1);

    Object& symbol = MakingSimbol->object().copy(MakingSimbolParent.at(reel).get());
    symbol.set_world_position(MakePoint[reel]->world_position());
    symbol.set_scale(symbol_scale);
    ReelIndex[reel]->SimbolPosition.at(Simbol_Reel_i[reel]) = symbol;
    ++SimbolSpinCount[reel];
    BeforeChoice = ChoiceSimbol;
}

void Slot_machine::stop_reel(int reel) {
    // Must come before make_line_agree, which counts this reel among those that stand.
    status(reel) = SpinStatus::Stop;
    SimbolSpinCount[reel] = 0;
    make_line_agree(reel);
    platform::play_sound(engine(), {"slots/stop"});
    if (reel != last_reel) {
        return;
    }
    Whirr->stop();
    Result();
    if (BingGobool) {
        platform::play_sound(engine(), {"slots/win"});
        start("Ggambak");
    }
}

platform::Picture& Slot_machine::on_the_line(int reel) {
    return ReelIndex[reel]->SimbolPosition[line_slot]->get<platform::Sprite>().picture;
}

// A spin pressed while the reels turn may come too late for planting, and chance alone may line up
// three alike in a lost one. The line must never belie the outcome. A reel that stops while others
// turn is left as drawn: the line is judged once they all stand.
void Slot_machine::make_line_agree(int reel) {
    platform::Picture& shown = on_the_line(reel);
    const auto stands = [this](int other) { return status(other) == SpinStatus::Stop; };
    if (BingGobool) {
        shown = SimbolImageSet_1.at(winning_symbol() - 1);
    } else if (stands(0) && stands(1) && stands(2) && on_the_line(0) == on_the_line(1) &&
               on_the_line(1) == on_the_line(2)) {
        // Swaps the picture for the first one, or for the second if it was the first already. That
        // needs at least two pictures.
        shown = SimbolImageSet_1.at(shown == SimbolImageSet_1.front() ? 1 : 0);
    }
}

// Slot 0 goes to height 1 and is named "1", slot 7 to height 8 and "8". The next spin relies on
// this order, with slot 0 leaving first. One digit serves for up to nine slots.
void Slot_machine::PositionSimbolRight(int reel) {
    char number = '1';
    for (const Ref<Object>& symbol : ReelIndex.at(reel)->SimbolPosition) {
        if (const Vec3 rest{0, number - '0', 0}; symbol->position() != rest) {
            symbol->set_position(rest);
        }
        if (const std::string name{number}; symbol->name() != name) {
            symbol->set_name(name);
        }
        ++number;
    }
}

void Slot_machine::Result() {
    // The bet was never taken, so a win adds three times the bet on top: 250 gold and a bet of 100
    // become 550, or 150 on a loss. With the bet raised to 300, a loss gives -50, which becomes 0.
    core::add_to(slot_ui->Curgold, core::Whole{slot_ui->Betgold} * (BingGobool ? win_factor : -1));
    // The bet may have been raised above the gold while the reels turned.
    slot_ui->Curgold = std::max(slot_ui->Curgold, 0);
}

Routine Slot_machine::Ggambak() {
    for (int step = 0; step < blink_steps; ++step) {
        // Hidden on even steps and shown on odd ones.
        show_win(step % 2 == 1);
        co_await seconds(GgambakTime);
    }
    show_win(true);
}

void Slot_machine::show_win(bool shown) {
    DotBox->set_shown(shown);
    SlotMainMassage->set_shown(shown);
}

}  // namespace rewards_shops
