// Lets a sheet open whole in an ordinary editor, which can't follow references into other files.
#pragma once

#include "picture_exporter/library.h"

namespace art {

/// Rewrites the block of shared definitions at the end of the sheet's file, and leaves the rest of
/// the file byte for byte. Returns whether the file changed.
bool refreshSheet(const Library& library, const Sheet& sheet);

} // namespace art
