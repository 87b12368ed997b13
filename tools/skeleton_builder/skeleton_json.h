// Writes a skeleton in the form that the game's skeleton animator reads.
#pragma once

#include "skeleton_builder/pages.h"

namespace rig {

std::string jsonOf(const Skeleton& skeleton, const Pages& pages);

} // namespace rig
