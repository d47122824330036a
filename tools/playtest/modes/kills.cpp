// Kills the game in mid-play, again and again, and looks at the save that is left.
//
// Each round is played twice from the same save and seed. The rehearsal records what every frame
// leaves in the save. The performance is killed, and must have left what the rehearsal had after
// the last frame that it finished or, when it was killed just after a write, after the next.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "core/keys.h"
#include "core/scenes.h"
#include "core/stamina.h"
#include "platform/services/local/local_services.h"
#include "platform/services/services.h"
#include "playtest/child_process.h"
#include "playtest/mode.h"
#include "playtest/monkey.h"
#include "playtest/scratch_folder.h"
#include "playtest/soundness.h"
#include "rewards_shops/reward_text.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
namespace keys = core::keys;
using platform::fail;
using platform::SaveStore;

constexpr int taps_a_round = 300;
constexpr int fullest_purse = 10'000'000;
constexpr int rounds_a_save = 10;
constexpr std::array starts{Start::LateSave, Start::RichSave, Start::MiddleSave, Start::NewSave};
constexpr auto time_between_rounds = std::chrono::hours{5};
/// About as long as a frame that writes.
constexpr int longest_delay_microseconds = 600;

constexpr std::array file_names{"save.db", "cloud.db", "services.db"};

std::array<const SaveStore*, file_names.size()> stores_of(platform::Engine& engine) {
    const platform::LocalServices& services = engine.services().local();
    return {&engine.save(), &services.cloud_values, &services.records};
}

/// What one file holds from each frame on in which it changes.
struct History {
    std::map<std::int64_t, SaveContents> states;
    std::uint64_t revision = 0;

    const SaveContents& after(std::int64_t frame) const {
        return std::prev(states.upper_bound(frame))->second;
    }
};

bool is_currency(std::string_view name) {
    return name == keys::Gold.name() || name == keys::Iron.name() || name == keys::Prism.name() ||
           name == keys::Stamina.name();
}

/// Whether more of it can be bought.
bool is_merchandise(std::string_view name) {
    const std::initializer_list<platform::KeyName> endings{
        keys::owned(""),      keys::level(""), keys::smelting(""),   keys::skill_level(""),
        keys::in_the_air(""), keys::Potion,    keys::AutoAttackItem, keys::AutoPotionItem};
    const std::initializer_list<platform::KeyName> pools{keys::StoryStamina, keys::TowerStamina};
    return is_currency(name) || std::ranges::count(pools, name, &platform::KeyName::name) > 0 ||
           std::ranges::any_of(endings,
                               [&](const auto& key) { return name.ends_with(key.name()); });
}

/// A lost upgrade roll buys nothing. A restore and a new game, which load a scene, are no
/// purchases.
bool may_lose_money(const platform::Engine& engine) {
    const platform::Object* overlays = engine.find("Reward_Text");
    if (overlays == nullptr || !engine.scene_has_started()) {
        return true;
    }
    const auto& results = overlays->get<rewards_shops::Reward_Text>();
    return results.TextOb_CharacterSmelting_Fail->is_shown() ||
           results.TextOb_Weapon_Fail->is_shown() || results.TextOb_PetEvolution_Fail->is_shown();
}

struct Totals {
    int caught_after_a_write = 0;
    int purchases = 0;
};

class Round {
public:
    Round(Options options, Totals& totals) : options_(std::move(options)), totals_(totals) {}

    void play() {
        rehearse();
        const std::int64_t finished = perform_until_killed();
        for (std::size_t file = 0; file < file_names.size(); ++file) {
            const History& history = histories_[file];
            const SaveContents left =
                contents_of(SaveStore{options_.save_folder / file_names[file]});
            if (left == history.after(finished)) {
                continue;
            }
            if (left != history.after(finished + 1)) {
                fail("killed after frame {}, {} holds what neither that nor the next left there",
                     finished, file_names[file]);
            }
            ++totals_.caught_after_a_write;
        }
    }

private:
    void rehearse() {
        const ScratchFolder copy;
        fs::copy(options_.save_folder, copy.path());
        Options options = options_;
        options.save_folder = copy.path();
        options.after_frame = [this](platform::Engine& engine) { record(engine, ++frames_); };
        Driver game{options};
        record(game.engine(), 0);
        Monkey monkey{game, options.seed};
        try {
            monkey.play(taps_a_round);
            require_no_failures(game);
        } catch (const platform::Failure& fault) {
            fail("{}, after:\n{}", fault.what(), monkey.trail());
        }
    }

    void record(platform::Engine& engine, std::int64_t frame) {
        const auto stores = stores_of(engine);
        for (std::size_t file = 0; file < stores.size(); ++file) {
            History& history = histories_[file];
            if (std::exchange(history.revision, stores[file]->revision()) != history.revision) {
                history.states[frame] = contents_of(*stores[file]);
                if (file == 0 && frame > 0 && !may_lose_money(engine)) {
                    require_goods_with_price(history.after(frame - 1), history.after(frame),
                                             engine);
                }
            }
        }
    }

    /// A whole frame is not enough when the goods only come in a later one.
    void require_goods_with_price(const SaveContents& before, const SaveContents& after,
                                  const platform::Engine& engine) {
        std::vector<std::string> paid;
        bool got_something = false;
        for (const auto& [name, value] : after) {
            const auto old = before.find(name);
            const bool is_new = old == before.end();
            if (!is_new && value < old->second && is_currency(name)) {
                paid.push_back(name);
            }
            got_something =
                got_something || ((is_new || value > old->second) && is_merchandise(name));
        }
        // All that the lobby sells for prism is refills, and it sells them to a full pool too.
        if (engine.scene_name() == core::scenes::lobby &&
            (core::story_stamina.is_full(engine.save()) ||
             core::tower_stamina.is_full(engine.save()))) {
            std::erase(paid, keys::Prism.name());
        }
        totals_.purchases += paid.empty() ? 0 : 1;
        if (!paid.empty() && !got_something) {
            fail("a frame saved a price in {} and nothing that it bought",
                 fmt::join(paid, " and "));
        }
    }

    /// Gives the number of frames that were finished.
    std::int64_t perform_until_killed() const {
        ChildProcess performance{[this](ChildProcess::Progress& frames) {
            Options options = options_;
            options.after_frame = [&](platform::Engine&) { ++frames; };
            Driver game{options};
            Monkey{game, options.seed}.play(taps_a_round);
            pause();
        }};
        platform::Random random{options_.seed};
        const std::int64_t doomed = doomed_frame(random);
        while (performance.progress() < doomed - 1 && performance.is_running()) {
            std::this_thread::yield();
        }
        const auto moment = std::chrono::steady_clock::now() +
                            std::chrono::microseconds{random.range(0, longest_delay_microseconds)};
        while (std::chrono::steady_clock::now() < moment) {
        }
        if (!performance.is_running()) {
            fail("the game ended by itself: {}", performance.wait().value_or("no fault"));
        }
        performance.kill();
        return performance.progress();
    }

    /// Few frames write, so every other kill is aimed at one that does.
    std::int64_t doomed_frame(platform::Random& random) const {
        const auto& writes = histories_.front().states;
        if (options_.seed % 2 == 0) {
            return std::next(writes.begin(), random.range(0, static_cast<int>(writes.size())))
                ->first;
        }
        return random.range(0, static_cast<int>(frames_));
    }

    Options options_;
    Totals& totals_;
    std::array<History, file_names.size()> histories_;
    std::int64_t frames_ = 0;
};

void kill_repeatedly(const Options& given, const std::string& argument) {
    const std::int64_t wanted = count_in(argument);
    Options options = given;
    options.print_log = false;
    std::optional<ScratchFolder> folder;
    Totals totals;
    for (std::int64_t round = 0; round < wanted; ++round) {
        if (round % rounds_a_save == 0) {
            fmt::print("{} of {} kills\n", round, wanted);
            std::fflush(stdout);
            options.save_folder = folder.emplace().path();
            Driver game{options};
            set_up(game, starts[round / rounds_a_save % starts.size()]);
            // A gain would not show in a purse that is as full as a number can be.
            SaveStore& save = game.engine().save();
            for (const auto& key : {keys::Gold, keys::Iron, keys::Prism, keys::Potion}) {
                save.set(key, std::min(save.get(key), fullest_purse));
            }
        }
        try {
            Round{options, totals}.play();
        } catch (const platform::Failure& fault) {
            fail("round {} from the seed {}: {}", round + 1, given.seed, fault.what());
        }
        ++options.seed;
        options.clock += time_between_rounds;
    }
    fmt::print("{} kills lost no frame; {} times a file already held the unfinished one\n", wanted,
               totals.caught_after_a_write);
    fmt::print("{} prices were saved together with what they bought\n", totals.purchases);
}

}  // namespace

const Mode kills{"--kills", "COUNT", "Kills the game in mid-play and checks what is saved",
                 kill_repeatedly};

}  // namespace playtest
