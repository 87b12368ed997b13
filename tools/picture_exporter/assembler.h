// Cuts self-contained SVG out of the sheets. The result holds a drawing and exactly the definitions it
// uses, under fresh ids, so it changes only when the drawing does and no two sheets' ids can clash.
#pragma once

#include "picture_exporter/picture.h"

namespace art {

/// One picture, with its family's expressions worked out and its box as the view. Once drawn, it may
/// still need squeezing to the picture's height in pixels.
std::string assemblePicture(const Library& library, const Picture& picture);

/// A whole sheet as an editor shows it.
std::string assembleSheet(const Library& library, const Sheet& sheet);

/// A marked `<defs>` block with everything that the sheet takes from other sheets; empty if that is nothing.
std::string assembleSharedCopies(const Library& library, const Sheet& sheet);

} // namespace art
