/*
 * Loads the sheets of the art folder and finds the elements that references name. The constructor
 * gathers the paths, and `load` parses each file, drops its block of copies and indexes the rest
 * for `resolve`. Results point into the loaded sheets, so the library must outlive them.
 */
#include "picture_exporter/library.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace art {
namespace {

void index(Sheet& sheet, pugi::xml_node element)
{
    // A multimap keeps repeated ids, which lets `resolve` report them.
    if (const auto id = element.attribute("id"))
        sheet.elementsById.emplace(id.value(), element);
    if (element.attribute("data-picture"))
        sheet.pictureGroups.push_back(element);
    for (const auto child : element.children())
        index(sheet, child);
}

void load(Sheet& sheet, const fs::path& path)
{
    sheet.path = path;
    sheet.folder = path.parent_path().filename().string();

    const std::string text = readFile(path);
    const auto parsed = sheet.document.load_buffer(text.data(), text.size());
    if (!parsed) {
        const auto line = 1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(parsed.offset)), '\n');
        throw Error("{}:{}: {}", path.string(), line, parsed.description());
    }
    // Must come before indexing, or the copies would pass for the sheet's own definitions.
    // `empty()` here means that the attribute is missing, not that its value is blank.
    sheet.root().remove_child(
        sheet.root().find_child([](pugi::xml_node child) { return !child.attribute(copiesMark).empty(); }));
    index(sheet, sheet.root());
}

/// Other sheets see a sheet's pictures and whatever is inside its `<defs>`.
bool isShared(pugi::xml_node element)
{
    for (auto ancestor = element.parent(); ancestor; ancestor = ancestor.parent()) {
        if (std::string_view(ancestor.name()) == "defs")
            return true;
    }
    return !element.attribute("data-picture").empty();
}

} // namespace

Library::Library(const fs::path& root)
{
    // Directory order is unspecified. Sorting fixes which sheet comes first when a name or a
    // shared id occurs twice.
    std::set<fs::path> paths;
    for (const auto& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory())
            continue;
        for (const auto& file : fs::directory_iterator(folder)) {
            if (file.path().extension() == ".svg")
                paths.insert(file.path());
        }
    }
    // Loaded in place, since a pugixml document can't be copied. A deque doesn't move its elements
    // as it grows, so pointers to sheets hold.
    for (const auto& path : paths)
        load(loaded.emplace_back(), path);
}

const Sheet& Library::sheetAt(const fs::path& path) const
{
    for (const Sheet& sheet : loaded) {
        // Compares files, not spellings, so a relative path matches too. `equivalent` throws for a
        // missing path, hence the first test.
        if (fs::exists(path) && fs::equivalent(sheet.path, path))
            return sheet;
    }
    throw Error("{} is not a sheet of the art folder", path.string());
}

Definition Library::resolve(const Sheet& from, const std::string& id) const
{
    if (from.elementsById.count(id) > 1)
        throw Error("#{} is defined more than once in {}", id, from.path.string());
    // The sheet's own elements count even when they aren't shared.
    if (const auto own = from.elementsById.find(id); own != from.elementsById.end())
        return {&from, own->second};

    for (const std::string_view folder : {from.folder.c_str(), "common", "children"}) {
        for (const Sheet& sheet : loaded) {
            if (sheet.folder != folder)
                continue;
            const auto found = sheet.elementsById.find(id);
            if (found != sheet.elementsById.end() && isShared(found->second))
                return {&sheet, found->second};
        }
    }
    throw Error("broken reference to #{}", id);
}

std::string readFile(const fs::path& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Error("can't read {}", path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test catches errors that the destructor would swallow.
    if (!(file << text).flush())
        throw Error("can't write {}", path.string());
}

} // namespace art
