/*
 * Finds the current time from the `Date` header of an HTTP reply, or from the game's clock when no
 * address is set. `now` checks the network, notes the clock, has `request_date` make one blocking
 * request through the functions that `Curl` looked up at run time, and adds the time that passed
 * meanwhile. A failure on the way, from a missing library to an unreadable date, gives an empty
 * result and not the clock's time.
 */
#include "platform/services/time_server.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>

#include "platform/resources/settings.h"
#include "platform/services/clock.h"
#include "platform/services/network.h"

namespace platform {

namespace {

constexpr std::string_view address_setting = "time_server";
constexpr long most_redirections = 3;

/// The HTTP library, opened the first time the time is asked for. Most runs never ask, and loading
/// it with the program would add its dozens of libraries to every launch.
struct Curl {
    // `decltype` takes only the types from the library's header and calls nothing, so the program
    // can start on a machine without the library.
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_header) header = nullptr;

    /// Nothing, if the library or one of its functions is missing.
    static const Curl* open() {
        // The first call settles the outcome for the whole run: a failure is remembered too, so a
        // missing library is not searched for again.
        static const std::optional<Curl> library = []() -> std::optional<Curl> {
            void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
            if (handle == nullptr) {
                return std::nullopt;
            }
            Curl curl;
            const bool found = find(handle, "curl_easy_init", curl.init) &&
                               find(handle, "curl_easy_cleanup", curl.cleanup) &&
                               find(handle, "curl_easy_setopt", curl.setopt) &&
                               find(handle, "curl_easy_perform", curl.perform) &&
                               find(handle, "curl_easy_getinfo", curl.getinfo) &&
                               find(handle, "curl_easy_header", curl.header);
            return found ? std::optional{curl} : std::nullopt;
        }();
        return library ? &*library : nullptr;
    }

private:
    template <class Function>
    static bool find(void* handle, const char* name, Function& function) {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        return function != nullptr;
    }
};

/// Taking none of the body ends the transfer as soon as the headers are in.
std::size_t refuse_body(char*, std::size_t, std::size_t, void*) {
    return 0;
}

std::optional<DateTime> request_date(const std::string& address) {
    const Curl* curl = Curl::open();
    if (curl == nullptr) {
        return std::nullopt;
    }
    // Cleans the request up on each way out. A `unique_ptr` that holds null does not call its
    // deleter.
    const std::unique_ptr<CURL, void (*)(CURL*)> owner{curl->init(), curl->cleanup};
    CURL* request = owner.get();
    if (request == nullptr) {
        return std::nullopt;
    }
    curl->setopt(request, CURLOPT_URL, address.c_str());
    curl->setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl->setopt(request, CURLOPT_MAXREDIRS, most_redirections);
    curl->setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(TimeServer::time_out.count()));
    curl->setopt(request, CURLOPT_QUICK_EXIT, 1L);  // or a slow name look-up outlasts it
    curl->setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl->setopt(request, CURLOPT_WRITEFUNCTION, refuse_body);

    const CURLcode outcome = curl->perform(request);
    long status = 0;
    curl->getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    curl_header* date = nullptr;
    // A reply with a body ends in `CURLE_WRITE_ERROR`, because `refuse_body` takes nothing, and
    // one without a body in `CURLE_OK`; either way the headers are in. The division lets 200 to
    // 299 through, so a 404 gives nothing even when it carries a date. The -1 picks the last reply
    // when redirections led through several.
    if ((outcome != CURLE_OK && outcome != CURLE_WRITE_ERROR) || status / 100 != 2 ||
        curl->header(request, "Date", 0, CURLH_HEADER, -1, &date) != CURLHE_OK) {
        return std::nullopt;
    }
    // The header's text belongs to the request, so it is parsed before `owner` goes.
    return DateTime::parse_http(date->value);
}

}  // namespace

std::optional<DateTime> TimeServer::now() const {
    if (!network_.reachable()) {
        return std::nullopt;
    }
    const DateTime asked = clock_.now();
    if (!settings_.has(address_setting) || settings_.get(address_setting).empty()) {
        return asked;
    }
    const std::optional<DateTime> answer = request_date(settings_.get(address_setting));
    if (!answer) {
        return std::nullopt;
    }
    // If the clock showed 12:00:00 before the request and 12:00:01 after it, an answer of 12:05:00
    // becomes 12:05:01.
    return *answer + (clock_.now() - asked);
}

}  // namespace platform
