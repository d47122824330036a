#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// The folder that the system sets aside for a program's data; it is made if need be.
std::filesystem::path user_data_folder(const std::string& program);

/// The English name of the player's most preferred language among those on offer, except that
/// traditional Chinese is "ChineseTraditional", which the title knows (`lobby::starting_language`).
std::string device_language();

/// Runs a search for a device with standard error shut: each driver that finds none complains at
/// length, and would bury the one line that the player needs. Searches on several threads take
/// turns, since standard error belongs to the whole process; the game's own log lines go on
/// meanwhile (`log_stream`).
bool search_quietly(const std::function<bool()>& search);

/// The name of a locale's language, as `device_language` gives it, such as "ChineseTraditional" for
/// "zh" in "TW"; empty when it is not on offer.
std::string language_of_locale(std::string_view code, std::string_view country);

}  // namespace platform
