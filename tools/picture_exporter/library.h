// Every sheet under the art folder, and the rule by which one sheet finds another's definitions.
#pragma once

#include "picture_exporter/error.h"

#include <pugixml.hpp>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace art {

/// Marks the block of copies that `refresh` keeps in a sheet for editors. Loading leaves it out.
inline constexpr const char* copiesMark = "data-shared-copies";

struct Sheet {
    std::filesystem::path path;
    std::string folder;
    pugi::xml_document document;
    std::multimap<std::string, pugi::xml_node> elementsById;
    std::vector<pugi::xml_node> pictureGroups;

    pugi::xml_node root() const { return document.document_element(); }
};

/// An element, with the sheet in which its own references are looked up.
struct Definition {
    const Sheet* sheet;
    pugi::xml_node element;
};

class Library {
public:
    /// Loads `root/<folder>/<sheet>.svg`. Throws if one of them is not well-formed.
    explicit Library(const std::filesystem::path& root);

    const std::deque<Sheet>& sheets() const { return loaded; }
    const Sheet& sheetAt(const std::filesystem::path& path) const;

    /// Looks in the sheet itself, then in what its folder shares, then in `common` and `children`.
    Definition resolve(const Sheet& from, const std::string& id) const;

private:
    std::deque<Sheet> loaded;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& text);

} // namespace art
