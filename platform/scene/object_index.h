#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Object;

/// Objects by name, or by tag.
class ObjectIndex {
public:
    // An empty key is not indexed.
    void add(const std::string& key, Object& object);
    void remove(const std::string& key, Object& object);

    Object* oldest_shown(std::string_view key) const;
    std::vector<Object*> all_shown(std::string_view key) const;

private:
    struct Older {
        bool operator()(const Object* a, const Object* b) const;
    };
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_map<std::string, std::set<Object*, Older>, TextHash, std::equal_to<>> objects_;
};

}  // namespace platform
