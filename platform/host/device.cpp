/*
 * Asks the system for what differs between devices: a data folder, the player's language and, with
 * error output shut, whatever a given search looks for. The language goes from SDL's locale list
 * through language_of_locale, and the first match wins.
 */
#include "platform/host/device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <mutex>

#include "platform/failure.h"
#include "platform/resources/localisation.h"

namespace platform {

namespace {

// The pointer may be null: it can be tested as such, and the deleter is then not called.
template <class T>
std::unique_ptr<T, decltype(&SDL_free)> owned(T* from_sdl) {
    return {from_sdl, SDL_free};
}

/// A second search at once would keep the shut error as the one to bring back, and leave it shut.
std::mutex quiet_searches;

}  // namespace

bool search_quietly(const std::function<bool()>& search) {
    // Taken before Shut is made, and so released after its destructor has restored standard error.
    const std::scoped_lock one_at_a_time{quiet_searches};
    /// Brings standard error back however the search ends.
    struct Shut {
        // The member initialisers run before the constructor's body, so this copy is of the real
        // standard error.
        int errors = dup(STDERR_FILENO);
        int nowhere = open("/dev/null", O_WRONLY);

        Shut() { dup2(nowhere, STDERR_FILENO); }
        Shut(const Shut&) = delete;
        Shut& operator=(const Shut&) = delete;
        ~Shut() {
            dup2(errors, STDERR_FILENO);
            close(nowhere);
            close(errors);
        }
    } const shut;
    return search();
}

std::filesystem::path user_data_folder(const std::string& program) {
    const auto path = owned(SDL_GetPrefPath("", program.c_str()));
    if (!path) {
        fail("there is no folder for the save ({}); name one with --save", SDL_GetError());
    }
    return path.get();
}

std::string language_of_locale(std::string_view code, std::string_view country) {
    if (code == "zh") {
        // The country decides the script: "zh" in "HK" is traditional, while "SG" or no country
        // gives "Chinese".
        const bool traditional = country == "TW" || country == "HK" || country == "MO";
        return traditional ? "ChineseTraditional" : "Chinese";
    }
    for (const Language& language : languages()) {
        if (language.tag == code) {
            return std::string{language.name};
        }
    }
    return {};
}

std::string device_language() {
    const auto locales = owned(SDL_GetPreferredLocales());
    // SDL ends the list with an entry whose language is null; the list itself may be null too.
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        std::string name =
            language_of_locale(locale->language, locale->country ? locale->country : "");
        if (!name.empty()) {
            return name;
        }
    }
    // Needs at least one language on offer.
    return std::string{languages().front().name};
}

}  // namespace platform
