#pragma once

#include <string>
#include <typeinfo>

namespace platform {

/// A class's name as it is written in scene files and messages: without its namespace.
std::string type_name(const std::type_info& type);

}  // namespace platform
