#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/storage/key.h"
#include "platform/storage/saved_value.h"

namespace platform {

/// Typed values under names. Reads come from memory, and `commit` puts a frame's changes on disk
/// all together or not at all.
class SaveStore {
public:
    /// With an empty path the values live in memory only. A damaged file is set aside and the store
    /// starts empty; a file that another copy of the game has open is a failure.
    explicit SaveStore(const std::filesystem::path& file = {});
    ~SaveStore();

    /// A missing key, or one that holds another type, is a failure.
    template <class T>
    T get(const Key<T>& key) const {
        return as<T>(key.name(), find(key.name()));
    }

    template <class T>
    T get_or(const Key<T>& key, typename Key<T>::Value fallback) const {
        if (const SavedValue* value = find(key.name())) {
            return as<T>(key.name(), value);
        }
        return fallback;
    }

    bool has(const KeyName& key) const { return find(key.name()) != nullptr; }

    template <class T>
    void set(const Key<T>& key, typename Key<T>::Value value) {
        set_value(key.name(), SavedValue{std::in_place_type<T>, std::move(value)});
    }

    /// The value under a name, whatever its type, or null.
    const SavedValue* find(std::string_view name) const;
    void set_value(std::string_view name, SavedValue value);
    void erase(std::string_view name);
    /// Every name, sorted.
    std::vector<std::string> names() const;

    /// Rises whenever a value really changes, so that a screen can tell when to refresh.
    std::uint64_t revision() const { return revision_; }

    /// Writes what changed, in one transaction. When the disk refuses, the last good save stays,
    /// the player gets a notice and later calls try again at growing intervals.
    void commit();
    /// How many transactions have been written.
    int commit_count() const;

    /// The term of something that the player has yet to be told about the save.
    std::optional<std::string> take_notice();

private:
    template <class T>
    static const T& as(std::string_view name, const SavedValue* value) {
        if (const T* typed = std::get_if<T>(value)) {
            return *typed;
        }
        refuse_read(name, value, SavedValue{std::in_place_type<T>});
    }
    [[noreturn]] static void refuse_read(std::string_view name, const SavedValue* found,
                                         const SavedValue& wanted);

    struct State;
    std::unique_ptr<State> state_;
    std::uint64_t revision_ = 1;
};

}  // namespace platform
