/*
 * Maps each key to its objects in order of serial. An object has to be removed under the key it
 * was added with, so a change of key means removing before the key is lost.
 */
#include "platform/scene/object_index.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace platform {

void ObjectIndex::add(const std::string& key, Object& object) {
    if (!key.empty()) {
        objects_[key].emplace(object.serial(), &object);
    }
}

void ObjectIndex::remove(const std::string& key, Object& object) {
    if (key.empty()) {
        return;
    }
    if (const auto entry = objects_.find(key); entry != objects_.end()) {
        entry->second.erase(object.serial());
        if (entry->second.empty()) {
            objects_.erase(entry);
        }
    }
}

// Serials rise in order of making, so the first shown object met is the oldest.
Object* ObjectIndex::oldest_shown(std::string_view key) const {
    const auto entry = objects_.find(key);
    if (entry == objects_.end()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(
        entry->second, [](const auto& item) { return item.second->is_shown(); });
    return found == entry->second.end() ? nullptr : found->second;
}

}  // namespace platform
