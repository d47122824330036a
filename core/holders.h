#pragma once

#include <span>

#include "core/vocabulary.h"

namespace core {

/// Destroys the holder's children and takes them out of it and out of sight at once, so that it can
/// be refilled and laid out in the same frame. An unset holder is left alone.
void clear_holder(Ref<Object> holder);

/// Shows the first `count` of a row of stars and hides the rest.
void show_stars(std::span<const Ref<Object>> stars, int count);

}  // namespace core
