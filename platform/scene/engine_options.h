#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources/resources.h"
#include "platform/storage/date_time.h"

namespace platform {

/// What an engine is started with.
struct EngineOptions {
    /// Where resources are found; a file in an earlier folder hides its namesake in a later one.
    std::vector<std::filesystem::path> folders = shipped_folders();
    /// Empty for a save that lives in memory only.
    std::filesystem::path save_folder;
    /// The scenes by build index.
    std::vector<std::string> scenes;
    std::uint64_t seed = 1;
    /// Where a simulated clock starts; without it the device's clock is used.
    std::optional<DateTime> clock;
    std::string system_language = "English";
    bool developer = false;
    /// Whether failures and log lines go to standard error.
    bool print_log = true;
};

}  // namespace platform
