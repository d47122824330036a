#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/job.h"

namespace bake {

struct Folders {
    std::filesystem::path data;
    std::filesystem::path assets;
    std::filesystem::path code;  ///< Holds one folder of code a step.
};

struct Report {
    int made = 0;
    int removed = 0;
    std::vector<std::string> errors;  ///< Each names the file at fault.
};

/// Brings the assets folder up to date on all cores: makes what is new or changed, removes what no
/// longer has a source, and lists the pictures in pictures.csv. One failure does not stop the rest.
Report run(const std::vector<Step>& steps, const Folders& folders);

}  // namespace bake
