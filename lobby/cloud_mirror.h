#pragma once

// Which keys of the save a backup copies, under which cloud names, and what each may hold.

#include <limits>
#include <string>
#include <vector>

#include "platform/storage/saved_value.h"

namespace core {
class Parser;
}

namespace lobby {

/// In the order in which they are copied.
enum class MirrorGroup { Flags, Supplies, Characters, Weapons, Pets, Stages };

struct MirroredKey {
    std::string name;
    std::string cloud_name;
    MirrorGroup group = MirrorGroup::Flags;
    /// An empty value of the saved type.
    platform::SavedValue type;

    /// The numbers that the tables allow.
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
    /// The texts that they allow.
    std::vector<std::string> choices;

    /// A save is whole without it.
    bool optional = false;
    /// For a key of a card, weapon or pet: its identifier.
    std::string item;
    /// For a daily package's date: the cloud flag without which it is not copied, and the saved
    /// and cloud names of the package's start date.
    std::string package_flag;
    std::string package_start;
    std::string package_cloud_start;
};

/// Every mirrored key, in the order of copying.
std::vector<MirroredKey> mirrored_keys(const core::Parser& tables);

}  // namespace lobby
