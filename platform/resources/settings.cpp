/*
 * Reads the settings file into a list of name and value pairs, and looks names up by going through
 * it from the start. The constructor turns a repeated name down, while a later set() replaces the
 * value in place, which keeps the order of the file. A new name may move the list, so a reference
 * from get() should not be kept across set().
 */
#include "platform/resources/settings.h"

#include <algorithm>
#include <sstream>

#include "platform/failure.h"
#include "platform/resources/resources.h"
#include "platform/scene/value.h"

namespace platform {

namespace {

std::string_view trimmed(std::string_view text) {
    // std::getline leaves the \r of a Windows line ending in the line.
    constexpr std::string_view blanks = " \t\r";
    return platform::trimmed(text, blanks);
}

}  // namespace

Settings::Settings(const Resources& resources) {
    const ResourceFile* file = resources.find("settings");
    if (!file) {
        return;
    }
    std::istringstream lines{file->read()};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string_view text = trimmed(line);
        if (text.empty() || text.starts_with('#')) {
            continue;
        }
        // Only the first sign divides: "a = b = c" sets a to "b = c".
        const std::size_t sign = text.find('=');
        // The line is already trimmed, so a sign at 0 means that the name is empty.
        if (sign == std::string_view::npos || sign == 0) {
            fail("{}:{}: expected \"name = value\"", file->address, number);
        }
        const std::string_view name = trimmed(text.substr(0, sign));
        if (has(name)) {
            fail("{}:{}: \"{}\" is set twice", file->address, number, name);
        }
        set(name, trimmed(text.substr(sign + 1)));
    }
}

const std::string& Settings::get(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end()) {
        fail("there is no setting \"{}\"", name);
    }
    return entry->value;
}

bool Settings::has(std::string_view name) const {
    return std::ranges::find(entries_, name, &Entry::name) != entries_.end();
}

void Settings::set(std::string_view name, std::string_view value) {
    if (const auto entry = std::ranges::find(entries_, name, &Entry::name);
        entry != entries_.end()) {
        entry->value = value;
    } else {
        entries_.push_back({std::string{name}, std::string{value}});
    }
}

std::vector<std::string> Settings::names(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) {
        if (entry.name.starts_with(prefix)) {
            names.push_back(entry.name);
        }
    }
    return names;
}

}  // namespace platform
