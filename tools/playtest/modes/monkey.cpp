// Lets a monkey loose on one save after another, and watches the game for harm.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "platform/failure.h"
#include "platform/render/bitmap.h"
#include "platform/scene/object.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/touch_area.h"
#include "playtest/mode.h"
#include "playtest/monkey.h"
#include "playtest/soundness.h"

namespace playtest {
namespace {

using platform::fail;

/// A life is one save, played from its making. Its seed alone decides all that happens in it.
struct LifeKind {
    Start start;
    const char* name;
    // An upper bound: let_loose shortens a life when fewer taps are still wanted.
    int taps;
};

constexpr std::array<LifeKind, 5> kinds{{
    {Start::SlotMachine, "the slot machine", 1'000},
    {Start::NewSave, "a new save", 8'000},
    {Start::LateSave, "a late save", 8'000},
    {Start::RichSave, "a rich new save", 8'000},
    {Start::MiddleSave, "a save from the middle", 8'000},
}};
// Three rates and five kinds have no common factor, and seed_step leaves 1 when divided by either,
// so fifteen lives in a row meet each pairing once. A new entry in either table can upset this.
constexpr std::array frame_rates{60, 30, 10};
/// From one life's seed to the next. It goes through the kinds and the frame rates in turn.
constexpr std::uint64_t seed_step = 1'000'021;
/// Large enough to load every picture and glyph, and small enough to draw quickly.
constexpr glm::ivec2 small_window{180, 320};

constexpr std::size_t most_faults = 10;
// These are odds and not a timetable. A number is drawn after each act, and only a zero brings on
// the restart or the drawing.
constexpr int acts_between_restarts = 1'200;
constexpr int acts_between_drawings = 150;
/// Staying in one scene for so many taps is a dead end.
constexpr int most_taps_in_a_scene = 3'000;
/// Only a short stay is ended by a restart, which would otherwise hide a dead end.
constexpr int short_stay_taps = 200;

// How far things may grow. Lists, overlays and effects come and go within these bounds.
constexpr int acts_between_counts = 20;
/// Copies that are made and never destroyed pile up under one parent.
constexpr std::size_t most_siblings = 80;
constexpr std::size_t longest_list = 400;
/// An open overlay or a battle under way crowds an arrival, but not so many arrivals in a row.
constexpr int most_crowded_arrivals = 8;
// Allowed on top of the first arrival's count, for objects and for routines separately.
constexpr std::size_t arrival_slack = 20;
constexpr std::size_t most_routines = 500;
constexpr std::size_t most_texture_bytes = 64 << 20;

/// What all the lives together have reached.
struct Coverage {
    // Handlers that were met, whether or not a press ever reached them. What is in here and not in
    // `pressed` is printed as missed.
    std::set<std::string> bound;
    std::set<std::string> pressed;
    std::map<std::string, int> taps_by_scene;
    Stats peak;
    int restarts = 0;
};

/// The objects that outlive a scene.
std::size_t lasting_objects(const platform::Engine& engine) {
    // Only the roots are asked whether they persist; what lies below a persistent root is counted
    // with it.
    std::size_t count = 0;
    for (const platform::Object* root : engine.roots()) {
        if (root->is_persistent()) {
            root->visit([&](const platform::Object&) { ++count; });
        }
    }
    return count;
}

// Plays one save from set-up to its last tap and throws at the first harm it sees. Each turn of
// live notes a change of scene, lets the monkey act, inspects the game and now and then restarts
// it. What was reached goes into the shared Coverage, which must outlive the life.
class Life {
public:
    // The life draws its own random numbers, from the same seed as the monkey, so its restarts and
    // checks can be repeated without taking numbers from the monkey's sequence.
    Life(const Options& options, Start start, Coverage& coverage)
        : game_(options),
          monkey_(game_, options.seed),
          random_(options.seed),
          start_(start),
          coverage_(coverage) {}

    const Monkey& monkey() const { return monkey_; }

    void live(int taps) {
        set_up(game_, start_);
        while (monkey_.taps() < taps) {
            // A new scene is not taken as reached until it has started, so its objects and
            // routines are counted only then. Until that moment scene_ keeps the old name.
            if (game_.scene() != scene_ && game_.engine().scene_has_started()) {
                arrive();
            }
            monkey_.act();
            inspect();
            // The draw stands first so that it is made after every act, whatever the length of the
            // stay.
            if (random_.range(0, acts_between_restarts) == 0 && stay() < short_stay_taps) {
                restart();
            }
        }
        // A restart checks the save as well, but a life may end without having had one.
        require_restorable_save(game_);
    }

private:
    int stay() const { return monkey_.taps() - taps_on_arrival_; }

    // The first arrival in a scene since a restart sets the measure for later ones. If it had 50
    // lasting objects, 70 are still accepted and 71 make the arrival crowded. Crowded arrivals are
    // counted across scenes, one that is not crowded resets the count, and the ninth in a row
    // fails.
    void arrive() {
        scene_ = game_.scene();
        taps_on_arrival_ = monkey_.taps();
        const Stats now{.objects = lasting_objects(game_.engine()),
                        .routines = game_.stats().routines};
        // try_emplace leaves an existing entry as it is, so the measure cannot creep up with the
        // growth it should reveal. A first arrival is compared with itself and is never crowded.
        const auto [entry, is_first] = first_arrivals_.try_emplace(scene_, now);
        const Stats& first = entry->second;
        const bool is_crowded = now.objects > first.objects + arrival_slack ||
                                now.routines > first.routines + arrival_slack;
        crowded_arrivals_ = is_crowded ? crowded_arrivals_ + 1 : 0;
        if (crowded_arrivals_ > most_crowded_arrivals) {
            fail(
                "growth: \"{}\" begins with {} lasting objects and {} routines, at first {} and {}",
                scene_, now.objects, now.routines, first.objects, first.routines);
        }
        if (is_first) {
            list_bound_handlers();
        }
    }

    void inspect() {
        if (random_.range(0, acts_between_drawings) == 0 && game_.engine().scene_has_started()) {
            game_.capture();
        }
        require_no_failures(game_);
        require_no_debts(game_);
        // While a change of scene is pending the names differ, and the taps of that time are not
        // held against the old scene.
        if (game_.scene() == scene_ && stay() > most_taps_in_a_scene) {
            fail("dead end: no way out of \"{}\" in {} taps", scene_, stay());
        }
        if (random_.range(0, acts_between_counts) == 0) {
            count();
        }
    }

    void count() {
        const auto& roots = game_.engine().roots();
        require_at_most("roots", roots.size(), most_siblings);
        for (const platform::Object* root : roots) {
            root->visit([this](const platform::Object& holder) {
                // The lower bound is tested first, so the path is put together and the grid looked
                // for only at a crowded parent. With 81 children it fails unless it has a grid,
                // which allows 400.
                if (const std::size_t children = holder.children().size();
                    children > most_siblings) {
                    require_at_most("children of " + holder.path(), children,
                                    holder.find<platform::Grid>() ? longest_list : most_siblings);
                }
            });
        }
        const Stats now = game_.stats();
        require_at_most("routines", now.routines, most_routines);
        require_at_most("bytes of textures", now.texture_bytes, most_texture_bytes);
        // The peaks come from these samples alone, so a brief rise between two counts does not
        // show in the summary.
        Stats& peak = coverage_.peak;
        peak.objects = std::max(peak.objects, now.objects);
        peak.routines = std::max(peak.routines, now.routines);
        peak.texture_bytes = std::max(peak.texture_bytes, now.texture_bytes);
    }

    void require_at_most(std::string_view things, std::size_t count, std::size_t most) const {
        if (count > most) {
            fail("growth in \"{}\": {} {}, expected at most {}", game_.scene(), count, things,
                 most);
        }
    }

    // The save is checked before the game is started again from it. Clearing scene_ makes live see
    // an arrival even if the game comes back in the same scene, and that arrival resets the length
    // of the stay. The old measures go too, so growth is judged afresh.
    void restart() {
        require_restorable_save(game_);
        ++coverage_.restarts;
        game_.restart();
        if (start_ == Start::SlotMachine) {
            set_up(game_, start_);
        }
        scene_.clear();
        first_arrivals_.clear();
    }

    // Runs only on a first arrival. Handlers of touch areas that appear later get into the
    // coverage through the monkey's tallies.
    void list_bound_handlers() {
        std::vector<std::string> handlers;
        for (const platform::Object* root : game_.engine().roots()) {
            for (const auto* area : root->find_all<platform::TouchArea>()) {
                area->list_handlers(handlers);
            }
        }
        coverage_.bound.insert(handlers.begin(), handlers.end());
    }

    // Must stay ahead of monkey_, which is given the game when it is constructed; members are
    // initialised in the order of their declaration.
    Driver game_;
    Monkey monkey_;
    platform::Random random_;
    Start start_;
    Coverage& coverage_;

    std::string scene_;
    int taps_on_arrival_ = 0;
    int crowded_arrivals_ = 0;
    /// By scene, since the last restart.
    std::map<std::string, Stats> first_arrivals_;
};

void print(const Coverage& coverage) {
    for (const auto& [scene, taps] : coverage.taps_by_scene) {
        fmt::print("{:>9} taps in {}\n", taps, scene);
    }
    std::vector<std::string> missed;
    // set_difference needs both ranges sorted alike, which the two sets are.
    std::ranges::set_difference(coverage.bound, coverage.pressed, std::back_inserter(missed));
    fmt::print("{} handlers pressed, {} never: {}\n", coverage.pressed.size(), missed.size(),
               fmt::join(missed, " "));
    fmt::print("at most {} objects, {} routines and {} MiB of textures\n", coverage.peak.objects,
               coverage.peak.routines, coverage.peak.texture_bytes >> 20);
}

// Plays lives until the wanted taps are used up or too many faults have gathered. A fault ends its
// life but not the run; the run fails at the end, when all that was found has been printed.
void let_loose(const Options& given, const std::string& argument) {
    const std::int64_t wanted = count_in(argument);
    Coverage coverage;
    std::int64_t done = 0;
    int lives = 0;
    std::vector<std::string> faults;
    for (Options options = given; done < wanted; options.seed += seed_step) {
        ++lives;
        const LifeKind& kind = kinds[options.seed % kinds.size()];
        // The last life gets what is left. Of 10'000 taps from seed 0, the slot machine takes
        // 1'000, the new save 8'000 and the late save the remaining 1'000.
        const auto taps = static_cast<int>(std::min<std::int64_t>(kind.taps, wanted - done));
        options.save_folder.clear();
        options.fps = frame_rates[options.seed % frame_rates.size()];
        options.window = small_window;
        options.print_log = false;

        // Written first, so that it is also the last word of a crash.
        const std::string flags = fmt::format("--seed {} --monkey {}", options.seed, taps);
        fmt::print("{:>3}%  {}: {}, {} frames a second\n", 100 * done / wanted, flags, kind.name,
                   options.fps);
        // Output still in the buffer would be lost if the game brought the process down.
        std::fflush(stdout);

        // Declared outside the try block because the monkey's trail, taps and tallies are read
        // after a fault too.
        Life life{options, kind.start, coverage};
        try {
            life.live(taps);
        } catch (const std::exception& fault) {
            faults.push_back(fmt::format("{}: {}", flags, fault.what()));
            fmt::print("{}\nFAULT {}\n", life.monkey().trail(), faults.back());
        }
        // A life that fails before its first tap still counts as one, so the loop always moves on
        // towards its end.
        done += std::max(life.monkey().taps(), 1);
        // A handler that was tallied but never pressed goes into `bound`, where the summary finds
        // it as missed.
        for (const auto& [handler, tally] : life.monkey().tallies()) {
            (tally.presses > 0 ? coverage.pressed : coverage.bound).insert(handler);
        }
        for (const auto& [scene, taps_there] : life.monkey().taps_by_scene()) {
            coverage.taps_by_scene[scene] += taps_there;
        }
        if (faults.size() == most_faults) {
            break;
        }
    }
    print(coverage);
    fmt::print("{} taps, {} lives, {} restarts, {} faults\n", done, lives, coverage.restarts,
               faults.size());
    if (!faults.empty()) {
        // The flags hold the seed of the life and its number of taps. The seed picks the same kind
        // and frame rate again, so the first life of the new run repeats the one that failed.
        fail("to see a fault again, run with its flags:\n{}", fmt::join(faults, "\n"));
    }
}

}  // namespace

const Mode monkey{"--monkey", "TAPS", "Plays at random and reports any harm", let_loose};

}  // namespace playtest
