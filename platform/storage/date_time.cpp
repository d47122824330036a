/*
 * Converts dates between text and a count of ticks from the start of the year 1, and moves
 * universal time into the device's zone. The parsers share `parse`, which checks layout and ranges
 * together, and give nothing for text that does not fit. `local` and `parse_http` both go through
 * `local_from_epoch` for the zone's offset. The calendar getters work the date out of the tick
 * count on each call, and the two writers build on them.
 */
#include "platform/storage/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <ctime>

namespace platform {

namespace chrono = std::chrono;

namespace {

constexpr std::array<std::string_view, 12> month_names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr DateTime system_epoch{1970, 1, 1};
constexpr int last_year = 9999;

bool is_digit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// Reads `text` laid out like `pattern`, where Y, O, D, h, m and s stand for the digits of the
/// year, month, day, hour, minute and second, and ? for any letter.
std::optional<DateTime> parse(std::string_view text, std::string_view pattern, int month = 0) {
    if (text.size() != pattern.size()) {
        return std::nullopt;
    }
    constexpr std::string_view placeholders = "YODhms";
    // A placeholder's position in `placeholders` is also its slot here. A month passed in fills
    // its slot beforehand, so a pattern with O needs the default of 0, or the digits would be
    // appended to it.
    std::array<int, placeholders.size()> numbers{0, month};
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t number = placeholders.find(pattern[at]);
        if (number != std::string_view::npos && is_digit(text[at])) {
            // Digits build up from the left: "2027" gives 2, 20, 202, 2027.
            numbers[number] = numbers[number] * 10 + (text[at] - '0');
        } else if (number != std::string_view::npos ||
                   (pattern[at] != '?' && pattern[at] != text[at])) {
            return std::nullopt;
        }
    }
    const auto [year, month_number, day, hour, minute, second] = numbers;
    // The calendar check turns down 30 February and month 13. The year 0 needs its own test, since
    // `chrono` accepts it. A leap second, written as 60, is refused.
    if (year < 1 || !(chrono::year{year} / month_number / day).ok() || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    return DateTime{year, month_number, day, hour, minute, second};
}

DateTime local_from_epoch(std::time_t seconds) {
    std::tm shown{};
    localtime_r(&seconds, &shown);
    // `tm_gmtoff` is the zone's offset east of universal time at that very moment, so daylight
    // saving is counted. In a zone one hour ahead, 0 becomes 01:00:00 on 1 January 1970.
    return system_epoch + chrono::seconds{seconds + shown.tm_gmtoff};
}

std::string clock_text(Ticks time_of_day) {
    const auto seconds = chrono::floor<chrono::seconds>(time_of_day).count();
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

DateTime DateTime::local(chrono::system_clock::time_point moment) {
    // Rounding down keeps the remainder from being negative before 1970: half a second before the
    // epoch splits into -1 second and +0.5.
    const auto whole = chrono::floor<chrono::seconds>(moment);
    return local_from_epoch(whole.time_since_epoch().count()) +
           chrono::floor<Ticks>(moment - whole);
}

std::optional<DateTime> DateTime::parse_iso(std::string_view text) {
    const std::size_t point = text.find('.');
    std::optional<DateTime> time = parse(text.substr(0, point), "YYYY-OO-DDThh:mm:ss");
    if (!time || point == std::string_view::npos) {
        return time;
    }
    // Each digit is worth a tenth of the one before. For ".25" that is 2 times 1,000,000 ticks
    // plus 5 times 100,000, or a quarter of a second. From the eighth digit on `place` is 0, so
    // further digits add nothing but must still be digits. A point with nothing after it is
    // accepted.
    Ticks place = chrono::seconds{1};
    for (const char digit : text.substr(point + 1)) {
        if (!is_digit(digit)) {
            return std::nullopt;
        }
        place /= 10;
        *time += place * (digit - '0');
    }
    return time;
}

std::optional<DateTime> DateTime::parse_general(std::string_view text) {
    return parse(text, "OO/DD/YYYY hh:mm:ss");
}

std::optional<DateTime> DateTime::parse_http(std::string_view text) {
    constexpr std::string_view pattern = "???, DD ??? YYYY hh:mm:ss GMT";
    constexpr std::size_t month_place = 8;
    // Checked before `substr`, which throws when its start lies beyond the end of the text.
    if (text.size() != pattern.size()) {
        return std::nullopt;
    }
    // "Jan" is found at 0 and becomes month 1. An unknown name gives the end position, 12, and so
    // month 13, which `parse` refuses. The letters of the weekday are not compared with the date.
    const auto name = std::ranges::find(month_names, text.substr(month_place, 3));
    const auto universal = parse(text, pattern, static_cast<int>(name - month_names.begin()) + 1);
    if (!universal) {
        return std::nullopt;
    }
    const DateTime shown =
        local_from_epoch(chrono::floor<chrono::seconds>(*universal - system_epoch).count());
    // The device's zone can carry it beyond the years that can be written and read back.
    return shown.year() >= 1 && shown.year() <= last_year ? std::optional{shown} : std::nullopt;
}

std::string DateTime::iso() const {
    return fmt::format("{:04}-{:02}-{:02}T{}", year(), month(), day(), clock_text(time_of_day()));
}

std::string DateTime::general() const {
    return fmt::format("{:02}/{:02}/{:04} {}", month(), day(), year(), clock_text(time_of_day()));
}

chrono::sys_days DateTime::calendar_day() const {
    // Rounds down to whole days, so the time of day never moves the date on.
    return first_day + chrono::floor<chrono::days>(ticks_);
}

int DateTime::year() const {
    return int{chrono::year_month_day{calendar_day()}.year()};
}

int DateTime::month() const {
    return static_cast<int>(unsigned{chrono::year_month_day{calendar_day()}.month()});
}

int DateTime::day() const {
    return static_cast<int>(unsigned{chrono::year_month_day{calendar_day()}.day()});
}

int DateTime::weekday() const {
    return static_cast<int>(chrono::weekday{calendar_day()}.c_encoding());
}

Ticks ticks_from_seconds(double seconds) {
    return chrono::round<Ticks>(chrono::duration<double>{seconds});
}

}  // namespace platform
