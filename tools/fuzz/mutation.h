#pragma once

#include <cstdint>

#include "target.h"

namespace fuzz {

/// One of the samples with a few things changed. The seed alone decides which and what.
Input mutated(const std::vector<Input>& samples, std::uint64_t seed);

}  // namespace fuzz
