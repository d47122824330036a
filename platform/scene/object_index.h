#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/text_map.h"

namespace platform {

class Object;

/// Objects by name, or by tag.
class ObjectIndex {
public:
    // An empty key is not indexed.
    void add(const std::string& key, Object& object);
    void remove(const std::string& key, Object& object);

    Object* oldest_shown(std::string_view key) const;

private:
    /// Oldest first. Keyed by serial, so that keeping the order reads none of the objects.
    TextMap<std::map<std::uint64_t, Object*>> objects_;
};

}  // namespace platform
