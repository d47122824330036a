#include "platform/failure.h"
#include "platform/storage/date_time.h"
#include "target.h"

namespace fuzz {
namespace {

using platform::DateTime;
using platform::fail;

/// A date that is accepted is the one that was written: a server's "Date" header, a backup's date
/// or a `--clock`.
class DateTarget : public Target {
public:
    std::vector<Input> samples() const override {
        return {{"header", "Mon, 04 Jan 2027 12:00:00 GMT"},
                {"leap day", "Tue, 29 Feb 2028 23:59:59 GMT"},
                {"first header", "Mon, 01 Jan 0001 00:00:00 GMT"},
                {"last header", "Fri, 31 Dec 9999 23:59:59 GMT"},
                {"backup", "12/31/2027 08:30:15"},
                {"flag", "2027-01-04T12:00:00"},
                {"fraction", "2027-02-28T12:00:00.1234567"}};
    }

    bool feed(const Input& input) override {
        const std::string& text = input.text;
        const auto general = DateTime::parse_general(text);
        if (general && general->general() != text) {
            fail("read as {}", general->general());
        }
        const auto iso = DateTime::parse_iso(text);
        if (iso && !text.starts_with(iso->iso())) {
            fail("read as {}", iso->iso());
        }
        // The game saves a server's time, so it has to survive a backup.
        const auto header = DateTime::parse_http(text);
        if (header && DateTime::parse_general(header->general()) != header) {
            fail("read as {}, which cannot be read back", header->general());
        }
        return general || iso || header;
    }
};

}  // namespace

std::unique_ptr<Target> make_date_target() {
    return std::make_unique<DateTarget>();
}

}  // namespace fuzz
