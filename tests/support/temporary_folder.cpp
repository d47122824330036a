/*
 * Writes test files in binary mode, so line ends stay as given; an existing file is replaced.
 */
#include "support/temporary_folder.h"

#include <fstream>

namespace test {

void TemporaryFolder::write(const std::filesystem::path& file, std::string_view content) const {
    std::filesystem::create_directories((path() / file).parent_path());
    std::ofstream(path() / file, std::ios::binary) << content;
}

}  // namespace test
