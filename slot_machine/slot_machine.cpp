/*
 * Sets the machine up and handles its buttons and keys. At start it takes its figures from
 * PayData, finds the info panel, fills the pay table and labels, and builds the reels, each a
 * column of tiles copied from one template. After that, the button handlers lead to Spin, which
 * checks whether a spin is possible, or to SetBet, which derives both bets from betIndex.
 */
#include "slot_machine/slot_machine.h"

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "slot_machine/coin_drop.h"
#include "slot_machine/highlight_line.h"
#include "slot_machine/line.h"
#include "slot_machine/lobby_manager.h"
#include "slot_machine/pay_table.h"
#include "slot_machine/tile.h"

namespace slot_machine {
namespace {

/// Which reel would stand on the machine's own origin.
constexpr float reel_at_origin = 4.5f;
constexpr Vec3 pay_table_out_of_view{0, 800, 0};

// Names count from one: index 0 with "Tile" gives "Tile001".
std::string numbered(std::string_view name, int index) {
    return fmt::format("{}{:03}", name, index + 1);
}

}  // namespace

void SlotMachine::describe(Description<SlotMachine> type) {
    DECLARE(type, cellTemplate, payItemTemplate, lines, items, isAuto, cellSize, cellScale,
            spinSound, stopSound, cashSound, highlightLine, coinDrop, winBox, lineList, totalLine,
            totalCell, money, lanes, betIndex, bet, totalBet, moneyLabel, lineBetLabel, betLabel,
            winLabel, freeSpinsLabel, freeSpinsObject, fxTitleObject, infoPanel, payTable, isInput,
            totalSymbols, scatterIndex, wildIndex, totalFreeSpins, tweenMoney, bingoList, typeList,
            countList, highlightCounter, isHighlight);
    DECLARE(type, ReadyPayTable, ClosePayTable, DoSpin, ToggleAuto, PlusBet, MinusBet, SetBet,
            GoMenu, Spin, DoRoll, SetMoney, PlusMoney, SetWin, SetFreeSpins, DisplayFreeSpins,
            DisplayFxTitle, ClearHighlight, ClearChoice, InitArena, InitPayTable, InitLabels,
            TweenMoneyUpdate);
}

// The order matters: InitPayTable needs the payTable found just above it, and InitArena draws
// symbols from the range that totalSymbols sets.
void SlotMachine::on_start() {
    totalSymbols = PayData::totalSymbols;
    scatterIndex = PayData::scatterIndex;
    wildIndex = PayData::wildIndex;
    totalFreeSpins = 0;

    const Ref<Object> canvas = engine().find("Canvas");
    infoPanel = canvas->find_below("InfoPanel");
    // The panel stays shown from here on; opening and closing it only moves it into and out of
    // view.
    infoPanel->show();
    payTable = infoPanel->find_downward<PayTable>();

    InitPayTable();
    ClosePayTable();
    InitLabels();
    InitArena();
    isInput = true;
}

void SlotMachine::on_frame() {
    quit_on_escape(engine());
    if (engine().system<platform::Input>().key_pressed("Return")) {
        DoSpin();
    }
}

void SlotMachine::InitArena() {
    lines.clear();
    lineList.clear();
    for (int index = 0; index < totalLine; ++index) {
        Line& reel = build_reel(index);
        lines.emplace_back(reel.object());
        lineList.emplace_back(reel);
    }
    const std::vector<Tile*> cells = object().find_all<Tile>();
    // ClearChoice walks this flat list. Lookups by reel and position go through lineList instead,
    // whose tiles RollCells keeps in order.
    items.assign(cells.begin(), cells.end());
    ClearChoice();
}

Line& SlotMachine::build_reel(int index) {
    Object& base = object().add_child(numbered("Base", index));
    Line& reel = base.add_child(numbered("Line", index)).add<Line>();
    reel.idx = index;
    // With a cell width of 1.6, reel 0 stands at x = -7.2 and reel 4 at -0.8.
    reel.object().set_position({(index - reel_at_origin) * cellSize.x, 0, cellSize.y});

    for (int position = 0; position < totalCell; ++position) {
        Object& copy = cellTemplate->object().copy(&reel.object());
        copy.set_name(numbered("Tile", position));
        copy.set_scale(cellScale);
        copy.set_rotation(platform::euler({}));
        Tile& tile = copy.get<Tile>();
        tile.height = cellSize.y;
        tile.slotMachine = this;
        // Any symbol may land on any reel here; a spin redraws every cell before it is settled.
        tile.SetTileType(random().range(0, totalSymbols));
        tile.lineScript = reel;
        // idx, the tile's place and its index in reel.items have to agree from the start, as
        // RollCells keeps them so afterwards.
        tile.idx = position;
        tile.MoveTo(position);
        reel.items.emplace_back(tile);
    }
    return reel;
}

// Takes the position a tile has now, not the number in its name, which goes stale once the reel
// rolls. An index out of range throws.
Tile& SlotMachine::cell(int reel, int position) const {
    return *lineList.at(reel)->items.at(position);
}

void SlotMachine::InitPayTable() {
    payTable->sprites = cellTemplate->sprites;
    payTable->DrawPayTable(payItemTemplate);
}

void SlotMachine::ReadyPayTable() {
    infoPanel->set_position(Vec3{0});
}

void SlotMachine::ClosePayTable() {
    infoPanel->set_position(pay_table_out_of_view);
}

// Ignored in auto mode, where FindMatch schedules the next spin itself.
void SlotMachine::DoSpin() {
    if (!isAuto) {
        Spin();
    }
}

// Switched on during a roll, it starts nothing at once, since Spin refuses; FindMatch then sees
// isAuto and schedules the next spin.
void SlotMachine::ToggleAuto() {
    isAuto = !isAuto;
    if (isAuto) {
        Spin();
    }
}

void SlotMachine::PlusBet() {
    step_bet(1);
}

void SlotMachine::MinusBet() {
    step_bet(-1);
}

void SlotMachine::step_bet(int steps) {
    constexpr int step_count = PayData::betting.size();
    // Adding step_count keeps the left side from going negative: from index 0 a step down gives 7,
    // the highest bet, and from 7 a step up gives 0.
    betIndex = (betIndex + step_count + steps) % step_count;
    SetBet();
}

void SlotMachine::GoMenu() {
    engine().load_scene("Menu");
}

}  // namespace slot_machine
