#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources;

/// What differs from one release to another: service identifiers and web addresses. They come from
/// `data/settings`, one `name = value` a line, and the command line may override them.
class Settings {
public:
    explicit Settings(const Resources& resources);

    /// A name that is not among the settings is a failure; an empty value is not.
    const std::string& get(std::string_view name) const;
    bool has(std::string_view name) const;
    void set(std::string_view name, std::string_view value);

    /// The names that begin with `prefix`, in the order of the file.
    std::vector<std::string> names(std::string_view prefix) const;

private:
    struct Entry {
        std::string name;
        std::string value;
    };
    std::vector<Entry> entries_;
};

}  // namespace platform
