#pragma once

#include <string_view>

#include "platform/storage/saved_value.h"

namespace platform {

/// The player's values in the cloud: booleans, 64-bit numbers and texts by key. A key that it does
/// not hold in the type asked for yields false, 0 or an empty text.
class CloudStore {
public:
    virtual ~CloudStore() = default;

    /// Gets the store ready. Asking again does no harm.
    virtual void initialise() = 0;

    void set_bool(std::string_view key, bool value) { set_value(key, value); }
    void set_number(std::string_view key, std::int64_t value) { set_value(key, value); }
    void set_text(std::string_view key, std::string_view value) {
        set_value(key, std::string{value});
    }

    bool get_bool(std::string_view key) const { return get<bool>(key); }
    std::int64_t get_number(std::string_view key) const { return get<std::int64_t>(key); }
    std::string get_text(std::string_view key) const { return get<std::string>(key); }

    bool has(std::string_view key) const { return find(key) != nullptr; }
    /// The value under a key, whatever its type, or null.
    virtual const SavedValue* find(std::string_view key) const = 0;
    virtual void erase(std::string_view key) = 0;

private:
    virtual void set_value(std::string_view key, SavedValue value) = 0;

    template <class T>
    T get(std::string_view key) const {
        const T* value = std::get_if<T>(find(key));
        return value ? *value : T{};
    }
};

}  // namespace platform
