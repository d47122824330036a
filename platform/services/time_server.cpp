#include "platform/services/time_server.h"

#include <curl/curl.h>

#include <memory>

#include "platform/resources/settings.h"
#include "platform/services/clock.h"
#include "platform/services/network.h"

namespace platform {

namespace {

constexpr std::string_view address_setting = "time_server";
constexpr long most_redirections = 3;

/// Taking none of the body ends the transfer as soon as the headers are in.
std::size_t refuse_body(char*, std::size_t, std::size_t, void*) {
    return 0;
}

std::optional<DateTime> request_date(const std::string& address) {
    const std::unique_ptr<CURL, void (*)(CURL*)> owner{curl_easy_init(), curl_easy_cleanup};
    CURL* request = owner.get();
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, most_redirections);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(TimeServer::time_out.count()));
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // or a slow name look-up outlasts it
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, refuse_body);

    const CURLcode outcome = curl_easy_perform(request);
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    curl_header* date = nullptr;
    if ((outcome != CURLE_OK && outcome != CURLE_WRITE_ERROR) || status / 100 != 2 ||
        curl_easy_header(request, "Date", 0, CURLH_HEADER, -1, &date) != CURLHE_OK) {
        return std::nullopt;
    }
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
    return *answer + (clock_.now() - asked);
}

}  // namespace platform
