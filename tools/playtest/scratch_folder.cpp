/*
 * Ties a temporary folder's lifetime to one object, using mkdtemp and remove_all.
 */
#include "playtest/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace playtest {

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "prismbound-XXXXXX";
    // mkdtemp writes the final name over the X's, so pattern must be mutable.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Taking an error_code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace playtest
