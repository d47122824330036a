/*
 * Restores edited cloud backups in a running game and checks what becomes of the save. The
 * constructor brings one game to a late save, backs it up and records the save and the cloud as
 * the state to return to. Each input's changes are applied to the recorded cloud before the game's
 * own load handler is called. After an accepted backup the game is played for a while, and
 * is_disturbed_ tells the next input to reset it first.
 */
#include <sstream>

#include "core/parser.h"
#include "core/scenes.h"
#include "lobby/cloud_backup.h"
#include "platform/failure.h"
#include "platform/numbers.h"
#include "platform/scene/object.h"
#include "platform/services/local/local_services.h"
#include "platform/services/services.h"
#include "playtest/monkey.h"
#include "playtest/soundness.h"
#include "target.h"

namespace fuzz {
namespace {

using platform::SavedValue;
using playtest::contents_of;

std::string written(const SavedValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    return std::get<std::string>(value);
}

// Tries a number first, then the two flags, and keeps anything else as a string. The text made by
// written() carries no type, so a stored string "true" comes back as the flag true.
SavedValue value_of(const std::string& text) {
    if (const auto number = platform::number_spelled<std::int64_t>(text)) {
        return *number;
    }
    return text == "true" || text == "false" ? SavedValue{text == "true"} : SavedValue{text};
}

/// A damaged backup is refused and changes nothing, or else it leaves a game that can be played.
/// An input holds changes to a late save's backup: "KEY,VALUE" lines, or "KEY" to take one away.
class RestoreTarget : public Target {
public:
    RestoreTarget() {
        set_up(game_, playtest::Start::LateSave);
        keys_ = lobby::mirrored_keys(game_.engine().find("Parser")->get<core::Parser>());
        lobby::back_up(game_.engine(), keys_);
        // Recorded after the backup, so that anything back_up() itself writes to the save belongs
        // to the state that is restored later.
        sound_save_ = contents_of(game_.engine().save());
        sound_cloud_ = contents_of(cloud());
    }

    /// A few neighbouring keys each. The many items are alike, so the first of each kind will do.
    std::vector<Input> samples() const override {
        constexpr int keys_a_sample = 6;
        constexpr int keys_of_items_a_group = 12;
        std::vector<Input> samples;
        std::map<lobby::MirrorGroup, int> keys_of_items;
        int count = 0;
        for (const lobby::MirroredKey& key : keys_) {
            const auto value = sound_cloud_.find(key.cloud_name);
            // The order of the tests counts: an item's key is tallied only if the cloud holds it,
            // so missing keys use up none of the group's twelve places.
            if (value == sound_cloud_.end() ||
                (!key.item.empty() && ++keys_of_items[key.group] > keys_of_items_a_group)) {
                continue;
            }
            // A new sample starts at keys 0, 6, 12 and so on, so 14 keys make samples of 6, 6 and
            // 2. The first key opens one, which is what makes back() valid below.
            if (count++ % keys_a_sample == 0) {
                samples.push_back({"from " + key.name});
            }
            samples.back().text += key.cloud_name + ',' + written(value->second) + '\n';
        }
        return samples;
    }

    bool feed(const Input& input) override {
        constexpr int taps_afterwards = 60;
        platform::SaveStore& save = game_.engine().save();
        // Reads the flag and clears it in one go. A refused backup has left the save alone, so the
        // scene loads are spent only after an accepted one. The save is put back while the title
        // is loaded, and the lobby is entered afterwards.
        if (std::exchange(is_disturbed_, false)) {
            game_.network(true);
            game_.load(core::scenes::title);
            put_back(save, sound_save_);
            game_.load(core::scenes::lobby);
        }
        // Needed for each input, since even a refused one has had its changes written to the
        // cloud.
        put_back(cloud(), sound_cloud_);
        damage_cloud(input.text);

        // Read after the reset above, whose own writes to the save must not count as changes. The
        // verdict on the backup is likewise taken before the handler runs.
        const std::uint64_t before = save.revision();
        const auto state = lobby::read_backup(game_.engine().services().cloud(), keys_).state;
        game_.call("Option_Intro.LoadCloud");
        if (state == lobby::BackupState::Whole) {
            // Set before playing, so that a failure thrown during play still makes the next input
            // start with a reset.
            is_disturbed_ = true;
            game_.frame();
            // Seeding with the text's hash makes the same input lead to the same taps.
            playtest::Monkey{game_, std::hash<std::string>{}(input.text)}.play(taps_afterwards);
        } else if (save.revision() != before) {
            platform::fail("a backup that was refused has changed the save");
        }
        require_no_failures(game_);
        // The flag was cleared at the top, so here it means that this very input was accepted.
        return is_disturbed_;
    }

private:
    platform::SaveStore& cloud() { return game_.engine().services().local().cloud_values; }

    static void put_back(platform::SaveStore& store, const playtest::SaveContents& contents) {
        // Writing the recorded values alone would leave keys that were added since, so those are
        // erased first.
        for (const std::string& name : store.names()) {
            if (!contents.contains(name)) {
                store.erase(name);
            }
        }
        for (const auto& [name, value] : contents) {
            store.set_value(name, value);
        }
    }

    void damage_cloud(const std::string& changes) {
        std::istringstream lines{changes};
        for (std::string line; std::getline(lines, line);) {
            // Splits at the first comma only: "A,b,c" sets A to "b,c". A line without a comma
            // erases the key it names.
            if (const std::size_t comma = line.find(','); comma == std::string::npos) {
                cloud().erase(line);
            } else {
                cloud().set_value(line.substr(0, comma), value_of(line.substr(comma + 1)));
            }
        }
    }

    playtest::Driver game_{{.fps = 10, .print_log = false}};
    std::vector<lobby::MirroredKey> keys_;
    playtest::SaveContents sound_save_;
    playtest::SaveContents sound_cloud_;
    bool is_disturbed_ = false;
};

}  // namespace

std::unique_ptr<Target> make_restore_target() {
    return std::make_unique<RestoreTarget>();
}

}  // namespace fuzz
