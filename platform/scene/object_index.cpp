#include "platform/scene/object_index.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace platform {

bool ObjectIndex::Older::operator()(const Object* a, const Object* b) const {
    return a->serial() < b->serial();
}

void ObjectIndex::add(const std::string& key, Object& object) {
    if (!key.empty()) {
        objects_[key].insert(&object);
    }
}

void ObjectIndex::remove(const std::string& key, Object& object) {
    if (const auto entry = objects_.find(key); entry != objects_.end()) {
        entry->second.erase(&object);
        if (entry->second.empty()) {
            objects_.erase(entry);
        }
    }
}

Object* ObjectIndex::oldest_shown(std::string_view key) const {
    const auto entry = objects_.find(key);
    if (entry == objects_.end()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(entry->second, &Object::is_shown);
    return found == entry->second.end() ? nullptr : *found;
}

}  // namespace platform
