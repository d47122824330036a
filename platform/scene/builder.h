#pragma once

#include <vector>

#include "platform/scene/blueprint.h"

namespace platform {

class Engine;
class Object;

/// Makes a blueprint's objects, with all fields set, and gives the roots. They are in no scene yet.
/// After a failure nothing of them is left.
std::vector<Object*> build_objects(Engine& engine, const Blueprint& blueprint);

}  // namespace platform
