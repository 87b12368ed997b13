// Images for people to look at: a folder's pictures side by side, and a sheet as a whole.
#pragma once

#include "picture_exporter/image.h"
#include "picture_exporter/library.h"

namespace art {

/// The pictures of a folder (by name) or of one sheet (by path), labelled and as tall as the player sees them.
Image drawContactSheet(const Library& library, const std::string& subject, Problems& problems);

Image drawPreview(const Library& library, const Sheet& sheet);

} // namespace art
