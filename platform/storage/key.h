#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

/// The name of a key, held in place so that building one allocates nothing.
class KeyName {
public:
    /// The name is the pieces joined.
    constexpr explicit KeyName(std::string_view first, std::string_view second = {}) {
        if (first.size() + second.size() > sizeof letters_) {
            refuse_length(first, second);
        }
        append(first);
        append(second);
    }

    /// The name is the prefix followed by the number in decimal.
    KeyName(std::string_view prefix, int number);

    constexpr std::string_view name() const { return {letters_, size_}; }

private:
    [[noreturn]] static void refuse_length(std::string_view first, std::string_view second);

    constexpr void append(std::string_view piece) {
        std::char_traits<char>::copy(letters_ + size_, piece.data(), piece.size());
        size_ += piece.size();
    }

    char letters_[72]{};
    std::size_t size_ = 0;
};

/// Names a saved value and fixes its type: int, std::int64_t, bool, std::string or DateTime.
///
///     inline constexpr Key<int> Prism{"Prism"};
///     Key<int> level(std::string_view id) { return Key<int>{id, "_Lv"}; }
///     Key<bool> cleared(int row) { return Key<bool>{"Cleared_", row}; }
template <class T>
struct Key : KeyName {
    using Value = T;
    using KeyName::KeyName;
};

}  // namespace platform
