// The one place that knows every level.
#pragma once

#include "platform/scene/scene_runner.h"

#include <map>

namespace sunny {

/// Each level's first screen, by level number.
std::map<int, SceneMaker> allLevels();

} // namespace sunny
