#pragma once

#include <string_view>

#include "playtest/scratch_folder.h"

namespace test {

/// A scratch folder to write a test's files into.
class TemporaryFolder : public playtest::ScratchFolder {
public:
    /// Writes a file, making the folders on its way.
    void write(const std::filesystem::path& file, std::string_view content) const;
};

}  // namespace test
