#pragma once

#include "core/keys.h"
#include "lobby/ui_map_scean.h"
#include "support/game.h"

namespace test {

/// A game for tests of the lobby. The screens that it leads to hold nothing but the bars.
class Hub : public Game {
public:
    /// In the title, with the story cleared up to that stage and the next one chosen. The
    /// invitations are over and done with.
    explicit Hub(int cleared, playtest::Options options = {}) : Game(options, bare_screens()) {
        boot();
        set(core::keys::Clear_Normal_Map_Index, cleared);
        set(core::keys::Current_Normal_Map_Index, cleared + 1);
        set(core::keys::GoFacebook, true);
        set(core::keys::GoReview, true);
    }

    void arrive() {
        load("Combat_Intro");
        wait(0.1);
    }

    /// Taps a control of the lobby's controller, and lets what follows start.
    void press_own(const std::string& handler) {
        press("UI_MapScean." + handler);
        wait(0.1);
    }

    std::string reads(const std::string& label) const { return get("UI_MapScean." + label).text(); }
    lobby::UI_MapScean& map() const { return find<lobby::UI_MapScean>(); }

    /// Drags slowly enough that nothing is flung, and waits for the list to rest.
    void pull(playtest::Point by) {
        const playtest::Point from = playtest::Point{360, 420} - by / 2.0f;
        down(from);
        for (int step = 1; step <= 10; ++step) {
            move(from + by * (static_cast<float>(step) / 10));
        }
        wait(0.3);
        up();
        wait(0.8);
    }

private:
    static Files bare_screens() {
        Files files;
        for (const std::string name : {"Team", "Item", "Pet", "Shop", "Field", "Gamble",
                                       "Achievement", "Combat", "loading_Enter_Combat"}) {
            files.emplace_back(
                "scenes/" + name + ".xml",
                R"(<Scene><Include file="bars/top.xml"/><Include file="bars/bottom.xml"/></Scene>)");
        }
        return files;
    }
};

}  // namespace test
