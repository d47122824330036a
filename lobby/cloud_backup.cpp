/*
 * Copies the listed keys between the save and the cloud store. `back_up` pushes them one by one,
 * while `read_backup` gathers and checks the cloud's values in a `Backup` without touching the
 * save. Only `restore` writes to the save, so a missing or unusable value is found before anything
 * is replaced.
 */
#include "lobby/cloud_backup.h"

#include <algorithm>

#include "core/keys.h"
#include "core/online.h"
#include "platform/scene/engine.h"
#include "platform/services/cloud_store.h"
#include "platform/services/services.h"
#include "platform/storage/save_store.h"

namespace lobby {

using platform::CloudStore;
using platform::DateTime;
using platform::SavedValue;

namespace {

/// The cloud's value in the saved type; nothing when it is of another form or is not allowed.
std::optional<SavedValue> checked_value(const MirroredKey& key, const SavedValue& stored) {
    // Only the alternative that `key.type` holds matters, not its value: it names the type the
    // save expects. Numbers arrive from the cloud as 64-bit integers, and dates as text.
    const auto* number = std::get_if<std::int64_t>(&stored);
    const auto* text = std::get_if<std::string>(&stored);
    if (std::holds_alternative<bool>(key.type) && std::holds_alternative<bool>(stored)) {
        return stored;
    }
    if (std::holds_alternative<int>(key.type) && number) {
        const int low_bits = static_cast<int>(*number);
        if (low_bits >= key.lowest && low_bits <= key.highest) {
            return low_bits;
        }
    }
    if (std::holds_alternative<std::string>(key.type) && text &&
        (key.choices.empty() || std::ranges::count(key.choices, *text) > 0)) {
        return stored;
    }
    if (std::holds_alternative<DateTime>(key.type) && text) {
        return DateTime::parse_general(*text);
    }
    return std::nullopt;
}

bool is_flagged_off(const CloudStore& cloud, const MirroredKey& key) {
    // A key outside any package has an empty flag and is never skipped here.
    return !key.package_flag.empty() && !cloud.get_bool(key.package_flag);
}

/// Whether the key is of a card, weapon, pet or daily package that began after the backup. Single
/// pushes leave some of an item's keys in the cloud, but never its row.
bool is_newer_than_backup(const CloudStore& cloud, const MirroredKey& key) {
    if (!key.item.empty()) {
        // An item's row index stands for the whole item: without it, all of the item's keys are
        // left out, even those that single pushes have put in the cloud.
        return !cloud.has(core::keys::index(key.item).name());
    }
    return !key.package_start.empty() && !cloud.has(key.package_cloud_start);
}

}  // namespace

void back_up(platform::Engine& engine, std::span<const MirroredKey> keys) {
    CloudStore& cloud = engine.services().cloud();
    const platform::SaveStore& save = engine.save();
    for (const MirroredKey& key : keys) {
        // Both dates of a package are skipped while the save has no start date for it.
        if (is_flagged_off(cloud, key) ||
            (!key.package_start.empty() && !save.find(key.package_start))) {
            continue;
        }
        if (save.find(key.name)) {
            core::push_to_cloud(engine, platform::KeyName{key.name}, key.cloud_name);
        } else if (key.optional) {
            cloud.erase(key.cloud_name);  // or an older backup's value would join this one
        }
    }
}

Backup read_backup(const CloudStore& cloud, std::span<const MirroredKey> keys) {
    Backup backup;
    bool usable = true;
    for (const MirroredKey& key : keys) {
        if (is_flagged_off(cloud, key) || is_newer_than_backup(cloud, key)) {
            continue;
        }
        const SavedValue* stored = cloud.find(key.cloud_name);
        if (!stored && !key.optional) {
            // `Missing` outranks `Unusable`: a bad value only clears `usable`, and the loop goes
            // on, since a later required key may turn out to be absent.
            return {BackupState::Missing};
        }
        std::optional<SavedValue> value = stored ? checked_value(key, *stored) : std::nullopt;
        // An absent optional key is fine and becomes an entry without a value. A stored value that
        // fails its check is not.
        usable = usable && (value || !stored);
        backup.entries.push_back({key.name, std::move(value)});
    }
    return usable ? backup : Backup{BackupState::Unusable};
}

void Backup::restore(platform::SaveStore& save) const {
    for (const auto& [name, value] : entries) {
        if (value) {
            save.set_value(name, *value);
        } else {
            // The save lacked this key when it was backed up, so a value it has gained since must
            // go too.
            save.erase(name);
        }
    }
}

}  // namespace lobby
