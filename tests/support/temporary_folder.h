#pragma once

#include <filesystem>
#include <string_view>

namespace test {

/// A fresh folder that is removed, with all it holds, at the end of its scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Writes a file, making the folders on its way.
    void write(const std::filesystem::path& file, std::string_view content) const;

private:
    std::filesystem::path path_;
};

}  // namespace test
