// For people to look at: a folder's pictures side by side, a sheet as a whole, and how well each box fits its
// drawing.
#pragma once

#include "picture_exporter/image.h"
#include "picture_exporter/library.h"
#include "picture_exporter/picture.h"

namespace art {

/// The pictures of a folder (by name) or of one sheet (by path), labelled and as tall as the player sees them.
Image drawContactSheet(const Library& library, const std::string& subject, Problems& problems);

Image drawPreview(const Library& library, const Sheet& sheet);

/// A picture's box against what it draws. The box is the game's hit area, so clear margins make it answer
/// touches beside the drawing. All sizes are the file's pixels, which are the game's points.
struct Fit {
    const Picture* picture = nullptr;
    int width = 0;
    int height = 0;
    /// Clear rows and columns at each edge of the box; the whole box if nothing is drawn.
    Bounds margins;
    /// The part of the box's area that is drawn, from 0 to 1.
    double drawnShare = 0;
};

/// A pixel counts as drawn from this opacity on, out of 255, so that faint glows and shadow fringes do not.
inline constexpr int leastDrawnAlpha = 32;

/// The fit of each picture, in the order given.
std::vector<Fit> measureFits(const Library& library, const std::vector<Picture>& pictures, Problems& problems);

/// The pictures of a folder (by name) or of one sheet (by path).
std::vector<Picture> picturesOf(const Library& library, const std::string& subject, Problems& problems);

/// One line for each fit, under a heading, for a terminal.
std::string describeFits(const std::vector<Fit>& fits);

} // namespace art
