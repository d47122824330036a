#pragma once

// Copying the whole save to the cloud store and back.

#include <optional>
#include <span>

#include "lobby/cloud_mirror.h"

namespace platform {
class CloudStore;
class Engine;
class SaveStore;
}  // namespace platform

namespace lobby {

/// Copies those of the keys that the save has.
void back_up(platform::Engine& engine, std::span<const MirroredKey> keys);

enum class BackupState {
    Whole,
    /// The cloud holds no backup, or only what single pushes have left there.
    Missing,
    /// A value cannot be read, or names something that the tables lack.
    Unusable,
};

/// What the cloud store holds, in the save's own names and types.
struct Backup {
    struct Entry {
        std::string name;
        /// Nothing for a key that the save lacked when it was backed up.
        std::optional<platform::SavedValue> value;
    };

    BackupState state = BackupState::Whole;
    /// Empty unless the backup is whole.
    std::vector<Entry> entries;

    /// Replaces the mirrored keys of the save. This cannot stop half-way.
    void restore(platform::SaveStore& save) const;
};

/// Reads and checks every key, whatever the cloud holds, and changes nothing. An item that is newer
/// than the backup is left out.
Backup read_backup(const platform::CloudStore& cloud, std::span<const MirroredKey> keys);

}  // namespace lobby
