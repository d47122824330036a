#pragma once

#include "core/vocabulary.h"

namespace lobby {
using namespace platform::vocabulary;
using platform::Image;
using platform::Label;
}  // namespace lobby
