#pragma once

#include <functional>
#include <vector>

#include "platform/animation/ease.h"
#include "slot_machine/matches.h"
#include "slot_machine/vocabulary.h"

namespace slot_machine {

class CoinDrop;
class HighlightLine;
class Line;
class PayTable;
class Tile;

/// A five-reel machine: it builds its reels, rolls them, charges and pays, and shows the wins.
/// Its money lasts as long as its scene.
class SlotMachine : public Behaviour {
public:
    using Action = std::function<void()>;

    static void describe(Description<SlotMachine> type);

    static constexpr int starting_money = 10000;

    Ref<Tile> cellTemplate;
    Ref<Object> payItemTemplate;
    std::vector<Ref<Object>> lines;
    std::vector<Ref<Tile>> items;
    bool isAuto = false;
    /// x is from reel to reel, and y from cell to cell.
    Vec3 cellSize{1.6f, 1.4f, 1.0f};
    Vec3 cellScale{1.4f, 1.0f, 1.4f};
    Ref<AudioSource> spinSound;
    Ref<AudioSource> stopSound;
    Ref<AudioSource> cashSound;
    Ref<HighlightLine> highlightLine;
    Ref<CoinDrop> coinDrop;
    Ref<CoinDrop> winBox;
    std::vector<Ref<Line>> lineList;
    int totalLine = reel_count;
    int totalCell = 7;
    int money = starting_money;
    int lanes = PayData::line.size();
    int betIndex = 0;
    /// On each lane.
    int bet = 1;
    int totalBet = PayData::betting[0];
    Ref<Label> moneyLabel;
    Ref<Label> lineBetLabel;
    Ref<Label> betLabel;
    Ref<Label> winLabel;
    Ref<Label> freeSpinsLabel;
    Ref<Object> freeSpinsObject;
    Ref<Object> fxTitleObject;
    Ref<Object> infoPanel;
    Ref<PayTable> payTable;
    /// False while the reels roll.
    bool isInput = true;
    int totalSymbols = 0;
    int scatterIndex = 0;
    int wildIndex = 0;
    /// Those that are left.
    int totalFreeSpins = 0;
    /// What the money counter shows.
    int tweenMoney = 0;
    // The last spin's wins: lane, symbol and cells counted.
    std::vector<int> bingoList;
    std::vector<int> typeList;
    std::vector<int> countList;
    int highlightCounter = 0;
    bool isHighlight = false;

    // Setting up, the buttons and the bets.

    void InitArena();
    void InitPayTable();
    void ReadyPayTable();
    void ClosePayTable();
    void DoSpin();
    void ToggleAuto();
    void PlusBet();
    void MinusBet();
    void SetBet();
    void GoMenu();

    // A spin.

    bool can_spin() const { return isInput && money >= totalBet; }
    void Spin();
    void DoRoll();
    /// Settles the spin by the window whose lower left cell is position `baseY` of reel `baseX`.
    void FindMatch(int baseX, int baseY);

    /// Makes `count` steps `dTime` apart, the first at once. The last is `last` and the others are
    /// `step`, the last of which is followed by `before_last`.
    Routine RepeatAction(float dTime, int count, Action step, Action before_last, Action last);
    Routine DelayAction(float dTime, Action action);

    // What the player sees of it.

    void InitLabels();
    void SetMoney(int val);
    void PlusMoney(int val);
    void TweenMoney(int val, platform::Ease easeType);
    void TweenMoneyUpdate();
    void SetWin(int val);
    void SetFreeSpins(int val);
    void DisplayFreeSpins(bool isON);
    void DisplayFxTitle(bool isON);
    void DisplayHighlight(int baseX, int baseY);
    void ClearHighlight();
    void ClearChoice();

private:
    /// The bets that a spin began with. It is settled by these, whatever is pressed meanwhile.
    struct Stake {
        int total = PayData::betting[0];
        int per_lane = 1;
    };

    void on_start() override;
    void on_frame() override;

    Line& build_reel(int index);
    void step_bet(int steps);
    Tile& cell(int reel, int position) const;
    Window window_at(int baseX, int baseY) const;

    void note_wins(const std::vector<LaneWin>& wins);
    void charge();
    void pay(int score);
    void show_wins(int baseX, int baseY);
    void schedule_next_spin(const Matches& matches, int baseX, int baseY);
    void announce_free_spins(int baseX, int baseY);
    void celebrate(bool with_coins);

    Stake stake_;
};

}  // namespace slot_machine
