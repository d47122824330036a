#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A span of time in steps of 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A date and time of day as the device's calendar shows it, with no time zone attached.
class DateTime {
public:
    /// The smallest date: midnight on 1 January of the year 1.
    constexpr DateTime() = default;
    constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : ticks_(std::chrono::sys_days{std::chrono::year{year} / month / day} - first_day +
                 std::chrono::seconds{hour * 3600 + minute * 60 + second}) {}

    static constexpr DateTime smallest() { return {}; }
    static constexpr DateTime from_ticks(Ticks ticks) { return DateTime{} += ticks; }

    /// What the device's calendar shows at a moment of universal time.
    static DateTime local(std::chrono::system_clock::time_point moment);

    /// Reads "2027-01-04T12:00:00", with or without a fraction of a second.
    static std::optional<DateTime> parse_iso(std::string_view text);
    /// Reads "01/04/2027 12:00:00", month first.
    static std::optional<DateTime> parse_general(std::string_view text);
    /// Reads "Mon, 04 Jan 2027 12:00:00 GMT" and expresses it in the device's time zone.
    static std::optional<DateTime> parse_http(std::string_view text);

    /// "2027-01-04T12:00:00", in whole seconds.
    std::string iso() const;
    /// "01/04/2027 12:00:00", in whole seconds and the same in every language.
    std::string general() const;

    /// The midnight that began this day.
    constexpr DateTime date() const {
        return from_ticks(std::chrono::floor<std::chrono::days>(ticks_));
    }
    constexpr Ticks time_of_day() const { return *this - date(); }
    int year() const;
    int month() const;
    /// The day of the month, from 1.
    int day() const;
    /// 0 is Sunday and 6 is Saturday.
    int weekday() const;
    /// The time since the smallest date.
    constexpr Ticks ticks() const { return ticks_; }

    constexpr DateTime& operator+=(Ticks span) {
        ticks_ += span;
        return *this;
    }
    constexpr DateTime operator+(Ticks span) const { return from_ticks(ticks_ + span); }
    constexpr DateTime operator-(Ticks span) const { return from_ticks(ticks_ - span); }
    constexpr Ticks operator-(DateTime earlier) const { return ticks_ - earlier.ticks_; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::chrono::sys_days first_day{std::chrono::year{1} / 1 / 1};

    std::chrono::sys_days calendar_day() const;

    Ticks ticks_{0};
};

/// The span nearest to a number of seconds.
Ticks ticks_from_seconds(double seconds);

/// A span in seconds, with its fraction.
constexpr double total_seconds(Ticks span) {
    return std::chrono::duration<double>{span}.count();
}

}  // namespace platform
