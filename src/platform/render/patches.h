// Finds the parts of a picture that are worth drawing, since without a GPU each pixel drawn costs time.
#pragma once

#include "platform/render/graphics.h"

namespace sunny {

/// A small picture is one patch. A large one is cut into level bands that leave out what is clear, and a band that is
/// opaque only in its middle tells how to draw that middle apart.
std::vector<Patch> patchesOf(const Bitmap& bitmap);

} // namespace sunny
