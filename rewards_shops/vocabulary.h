#pragma once

#include "core/vocabulary.h"

namespace rewards_shops {
using namespace platform::vocabulary;
}
