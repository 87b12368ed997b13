// Finds the parts of a picture that are worth drawing, since without a GPU each pixel drawn costs time.
#pragma once

#include "platform/render/graphics.h"

namespace sunny {

/// A small picture is one patch. A large one is cut into level bands that leave out what is clear.
std::vector<Patch> patchesOf(const Bitmap& bitmap);

} // namespace sunny
