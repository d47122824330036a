#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// The folder that the system sets aside for a program's data; it is made if need be.
std::filesystem::path user_data_folder(const std::string& program);

/// The English name of the player's most preferred language among those on offer.
std::string device_language();

/// The English name of a locale's language, such as "zh" in "TW"; empty when it is not on offer.
std::string language_of_locale(std::string_view code, std::string_view country);

}  // namespace platform
