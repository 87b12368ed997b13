// What a sheet exports: one entry for each picture, with families spelt out.
#pragma once

#include "picture_exporter/expression.h"
#include "picture_exporter/library.h"

namespace art {

/// A rectangle by its centre, in the picture group's own coordinates.
struct Box {
    double centreX = 0;
    double centreY = 0;
    double width = 0;
    double height = 0;
};

struct Picture {
    const Sheet* sheet = nullptr;
    pugi::xml_node group;
    Member member;
    std::string name;
    Box box;
    double stretch = 1; ///< How much taller the game shows the picture than its file is.

    int pixelWidth() const;
    int pixelHeight() const;

    /// A message that says which picture of which sheet is at fault.
    std::string blame(std::string_view fault) const;
};

/// Lists all pictures in the order of their sheets. Malformed ones and second uses of a name become problems.
std::vector<Picture> listPictures(const Library& library, Problems& problems);

} // namespace art
