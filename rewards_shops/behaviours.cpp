#include "rewards_shops/behaviours.h"

namespace rewards_shops {

void register_behaviours(platform::Registry&) {}

}  // namespace rewards_shops
