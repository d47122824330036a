/*
 * Builds key names that end in a number, such as "Cleared_7", and reports pieces that together
 * exceed the 72 letters a `KeyName` holds.
 */
#include "platform/storage/key.h"

#include <string>

#include "platform/failure.h"

namespace platform {

KeyName::KeyName(std::string_view prefix, int number) : KeyName(prefix, std::to_string(number)) {}

void KeyName::refuse_length(std::string_view first, std::string_view second) {
    fail("the key \"{}{}\" is too long", first, second);
}

}  // namespace platform
