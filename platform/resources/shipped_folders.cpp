/*
 * Returns two folders that the build defines, data before assets.
 */
#include "platform/resources/resources.h"

namespace platform {

std::vector<std::filesystem::path> shipped_folders() {
    return {PRISMBOUND_DATA_FOLDER, PRISMBOUND_ASSETS_FOLDER};
}

}  // namespace platform
