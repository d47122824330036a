#pragma once

#include <set>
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
    struct Older {
        bool operator()(const Object* a, const Object* b) const;
    };
    TextMap<std::set<Object*, Older>> objects_;
};

}  // namespace platform
