#pragma once

#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>

namespace playtest::tour {

/// The record of one tour: it numbers the stops and prints each complaint once.
class Journal {
public:
    /// No pictures are wanted when the folder is empty.
    Journal(std::filesystem::path pictures, std::ostream& out);

    /// Its full name will be like "012_lobby_tower".
    void begin_stop(std::string_view leg, std::string_view name);
    /// Where the current stop's picture goes; empty when none is wanted.
    std::filesystem::path picture() const;
    void complain(std::string_view language, const std::string& complaint);
    /// True the first time that it is asked about a subject, so that slow checks are made once.
    bool is_new(const std::string& subject) { return subjects_.insert(subject).second; }

    /// Sums up, and throws if there were complaints.
    void close() const;

private:
    std::filesystem::path pictures_;
    std::ostream& out_;
    std::string stop_;
    int stops_ = 0;
    int complaints_ = 0;
    std::set<std::string> subjects_;
};

}  // namespace playtest::tour
