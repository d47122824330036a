// What a frame costs: in each scene at rest, and where the game is at its busiest.

#include <algorithm>
#include <fstream>

#include "app/game.h"
#include "bench/rig.h"
#include "bench/suite.h"
#include "core/keys.h"
#include "core/scenes.h"
#include "core/status_manager.h"
#include "platform/scene/describe.h"
#include "platform/widgets/scroll_view.h"
#include "playtest/battle_player.h"
#include "playtest/scratch_folder.h"

namespace bench {

using namespace platform;

namespace {

constexpr int frames_timed = 200;
constexpr int frames_between_taps = 12;

/// Times one frame for each iteration. `before_frame` is not timed, and is given the frame's
/// number.
void time_frames(benchmark::State& state, Rig& rig, const std::function<void(int)>& before_frame) {
    constexpr int frames_between_floors = 10;
    std::vector<double> logic;
    std::vector<double> drawing;
    std::vector<double> layers;
    double textures = 0;
    int frames_that_wrote = 0;
    int frame = 0;
    for (; state.KeepRunning(); ++frame) {
        before_frame(frame);
        const FrameCost cost = rig.play_frame();
        // A frame that loads a scene draws nothing, and is timed among the scene changes.
        if (rig.engine().scene_has_started()) {
            logic.push_back(cost.logic.wall);
            drawing.push_back(cost.drawing.cpu);
            frames_that_wrote += cost.writes > 0;
            textures = std::max(textures, rig.texture_mebibytes());
        }
        // The floor is taken all along, so that it feels the same load on the machine.
        if (frame % frames_between_floors == 0) {
            layers.push_back(rig.time_layer());
        }
        set_milliseconds(state, cost.logic.wall + cost.drawing.wall);
    }
    // Drawing in software empties the processor's caches. This is the logic's cost without that.
    std::vector<double> warm_logic;
    for (; warm_logic.size() < logic.size(); ++frame) {
        before_frame(frame);
        const Stopwatch watch;
        rig.frame();
        warm_logic.push_back(watch.elapsed().wall);
    }
    if (logic.empty()) {
        return state.SetLabel("moves on at once");
    }
    const double layer = median(layers);
    state.counters = {{"logic_us", median(logic) * 1e3},
                      {"logic_warm_us", median(warm_logic) * 1e3},
                      {"layers", median(drawing) / layer},
                      {"layers_p99", percentile(drawing, 0.99) / layer},
                      {"layer_ms", layer},
                      {"texture_MiB", textures},
                      {"writing_frames", frames_that_wrote}};
}

/// Waits for ever, waking every few seconds.
class Sleeper : public Behaviour {
public:
    static void describe(Description<Sleeper>) {}

private:
    void on_start() override { start(doze(random().range(1.0f, 5.0f))); }

    static Routine doze(float period) {
        while (true) {
            co_await seconds(period);
        }
    }
};

/// 250 buttons, each of a frame, two icons and a label.
constexpr const char* crowd_scene = R"(<Scene>
  <Image name="Backdrop" picture="Map_Image/Realm_0"/>
  <Repeat count="250">
    <Image name="Tile" at="${i % 10 * 72 - 324} ${i // 10 * 51 - 612}" picture="panel" size="70 49">
      <Button/>
      <Image name="Coin" at="-20 10" picture="Icon/Gold" size="24 24"/>
      <Image name="Shard" at="20 10" picture="Icon/Prism" size="24 24"/>
      <Label name="Number" at="0 -12" text="${i}" font_size="18" size="64 24"/>
    </Image>
  </Repeat>
  <Repeat count="200"><Sleeper name="Sleeper"/></Repeat>
</Scene>)";

void crowd(benchmark::State& state) {
    const playtest::ScratchFolder data;
    std::filesystem::create_directory(data.path() / "scenes");
    std::ofstream{data.path() / "scenes/Crowd.xml"} << crowd_scene;
    Registry registry;
    app::register_everything(registry);
    registry.add<Sleeper>();
    Rig rig{{.overlays = {data.path()}, .registry = &registry, .first_scene = "Crowd"}};
    rig.play_frame();
    time_frames(state, rig, [](int) {});
}

void scene_at_rest(benchmark::State& state, const std::string& scene) {
    Rig rig;
    rig.own_everything();
    rig.change_scene(scene);
    time_frames(state, rig, [&](int) {
        // The boot and loading scenes move on by themselves.
        if (rig.scene() != scene) {
            rig.change_scene(scene);
        }
    });
}

/// Four cards and the pet fight while the combo's burst rains hits and coins, and the player taps.
void busiest_battle(benchmark::State& state) {
    constexpr int stage_with_combo = 2;
    constexpr int endless = 1'000'000'000;
    constexpr playtest::Point monster{360, 560};
    Rig rig;
    rig.own_everything();
    rig.engine().save().set(core::keys::Current_Normal_Map_Index, stage_with_combo);
    rig.change_scene(core::scenes::combat);

    auto& figures = rig.engine().find("StatusManager")->get<core::StatusManager>();
    const auto is_set = [&](std::string_view flag) {
        figures.Enemy_Current_HP = endless;
        return rig.get(flag).flag();
    };
    playtest::BattlePlayer{rig, {.attacks = false}}.play_until([&] {
        rig.play_frame();
        return is_set("InfinityAttack.OnInfiniteAttackTime");
    });
    rig.call("MainUI.Pet_Button");
    time_frames(state, rig, [&](int frame) {
        // The burst is kept going for as long as it is timed.
        rig.set("InfinityAttack.Loop_IAattack", std::to_string(endless));
        if (!is_set("InfinityAttack.OnInfiniteAttackTime")) {
            fail("the burst has ended");
        }
        if (frame % frames_between_taps == 0) {
            rig.put_finger(monster);
        } else if (frame % frames_between_taps == 1) {
            rig.lift_finger();
        }
    });
}

/// A finger flicks down the page that lists every card, meeting each face for the first time.
void card_collection(benchmark::State& state) {
    constexpr int page_of_all = 0;
    constexpr playtest::Point low{360, 1080};
    constexpr playtest::Point high{360, 680};
    constexpr int frames_in_stroke = 9;
    Rig rig;
    rig.own_everything();
    rig.engine().save().set(core::keys::Character_Page, page_of_all);
    rig.change_scene(core::scenes::team);
    do {
        rig.wait(1);
    } while (rig.get("Character_Inven.Loading_Text").flag());
    rig.play_frame();
    const Object& grid = rig.engine().find("Collection")->find_downward<ScrollView>()->object();
    const float top = grid.position().y;
    float scrolled = 0;
    time_frames(state, rig, [&](int frame) {
        const float along = static_cast<float>(frame % frames_in_stroke) / (frames_in_stroke - 2);
        if (along > 1) {
            rig.lift_finger();
        } else {
            const bool returning = frame >= state.max_iterations;
            rig.put_finger(low + (high - low) * (returning ? 1 - along : along));
        }
        scrolled = std::max(scrolled, grid.position().y - top);
    });
    state.SetLabel(fmt::format("{} cards, {:.0f} px", grid.children().size(), scrolled));
}

}  // namespace

void add_frame_benchmarks(Suite& suite) {
    suite.add("frame/crowd", frames_timed, crowd);
    suite.add("frame/busiest_battle", frames_timed, busiest_battle);
    suite.add("frame/card_collection", 2 * frames_timed, card_collection);
    for (const std::string& scene : scene_names()) {
        suite.add("scene/" + scene, frames_timed,
                  [scene](benchmark::State& state) { scene_at_rest(state, scene); });
    }
}

}  // namespace bench
