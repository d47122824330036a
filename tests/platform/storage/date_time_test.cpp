/*
 * Checks date arithmetic, the written forms and their parsing, and the change of zone for HTTP
 * dates.
 */
#include "platform/storage/date_time.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, FollowsTheCalendar) {
    // One and a half seconds after 23:59:59 is half a second into the next day, and 2028 is a leap
    // year, so that day is 29 February. It is a Tuesday, which makes 2 the weekday when Sunday
    // counts as 0.
    const DateTime leap_day = DateTime{2028, 2, 28, 23, 59, 59} + 1500ms;
    EXPECT_EQ(leap_day.iso(), "2028-02-29T00:00:00");
    EXPECT_EQ(leap_day.time_of_day(), 500ms);
    EXPECT_EQ(leap_day.weekday(), 2);
    EXPECT_EQ((leap_day + 24h).general(), "03/01/2028 00:00:00");
    EXPECT_EQ((leap_day - 1s).date(), (DateTime{2028, 2, 28}));
    EXPECT_EQ(DateTime::smallest().iso(), "0001-01-01T00:00:00");
}

TEST(DateTime, ReadsWhatItWritesAndNothingMalformed) {
    const DateTime time{2027, 1, 4, 17, 5, 9};
    EXPECT_EQ(DateTime::parse_general(time.general()), time);
    EXPECT_EQ(DateTime::parse_iso(time.iso() + ".25"), time + 250ms);
    // Every text breaks one rule: the day, month or hour is out of range, the seconds are absent,
    // a letter O stands in the year, or the separators are wrong.
    for (const char* text :
         {"", "02/30/2027 12:00:00", "13/01/2027 12:00:00", "01/04/2027 24:00:00",
          "01/04/2027 12:00", "01/04/2O27 12:00:00", "01-04-2027 12:00:00"}) {
        EXPECT_FALSE(DateTime::parse_general(text)) << text;
    }
}

TEST(DateTime, AnHttpDateComesOutInTheDevicesZone) {
    // Runs in the child process of EXPECT_EXIT, so the changed zone does not leak into other
    // tests. In POSIX notation KST-9 lies nine hours ahead of UTC, so 20:30 becomes 05:30 on the
    // next day. The same step from the end of 9999 would reach the year 10000, so there must be no
    // value and the exit code is 0.
    const auto parse_in_seoul = [] {
        setenv("TZ", "KST-9", 1);
        tzset();
        std::fputs(DateTime::parse_http("Thu, 31 Dec 2026 20:30:00 GMT")->iso().c_str(), stderr);
        std::_Exit(DateTime::parse_http("Fri, 31 Dec 9999 20:30:00 GMT").has_value());
    };
    EXPECT_EXIT(parse_in_seoul(), testing::ExitedWithCode(0), "2027-01-01T05:30:00");
}

}  // namespace
}  // namespace platform
