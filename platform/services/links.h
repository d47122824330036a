#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Opens web pages. Their addresses are the settings "link.*".
class Links {
public:
    /// Does nothing unless the address is an http or https one.
    void open(std::string_view address);

    const std::string& last_opened() const { return last_opened_; }

    /// Until this is called addresses are only noted, so a game without a window starts no browser.
    void use_browser() { use_browser_ = true; }

private:
    std::string last_opened_;
    bool use_browser_ = false;
};

}  // namespace platform
