/*
 * Expands the picture groups of all sheets into checked `Picture` entries. For each group
 * `readFamily` reads the members, skips those whose condition is 0 and fills in name, box and
 * stretch for the rest. `listPictures` catches faults group by group, so one bad member costs its
 * whole family but no other group.
 */
#include "picture_exporter/picture.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace art {
namespace {

std::vector<double> readNumbers(pugi::xml_attribute attribute, std::size_t count, const Member& member)
{
    std::string text = substitute(attribute.value(), member);
    // Commas and spaces both separate, so "0, 0,30 40" is four numbers.
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<double> numbers;
    for (double number = 0; stream >> number;)
        numbers.push_back(number);
    // The count alone would let "10 20px" pass as two numbers. There the stream stops at the "p",
    // short of its end.
    if (numbers.size() != count || !stream.eof())
        throw Error("{}=\"{}\" should be {} number(s)", attribute.name(), text, count);
    return numbers;
}

Box readBox(pugi::xml_node group, const Member& member)
{
    if (const auto box = group.attribute("data-box")) {
        const auto numbers = readNumbers(box, 4, member);
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    // A size alone means a box centred on the origin.
    if (const auto size = group.attribute("data-size")) {
        const auto numbers = readNumbers(size, 2, member);
        return {0, 0, numbers[0], numbers[1]};
    }
    throw Error("has neither data-box nor data-size");
}

double readStretch(pugi::xml_node group, const Member& member)
{
    // Climbs from the group itself, so the nearest `data-stretch` wins and one on an outer element
    // serves everything inside it.
    for (auto element = group; element; element = element.parent()) {
        if (const auto stretch = element.attribute("data-stretch"))
            return readNumbers(stretch, 1, member).front();
    }
    return 1;
}

std::vector<Picture> readFamily(const Sheet& sheet, pugi::xml_node group)
{
    // Searches below the group only, so its own attribute doesn't count.
    if (group.find_node([](pugi::xml_node inner) { return !inner.attribute("data-picture").empty(); }))
        throw Error("has another picture inside it");

    std::vector<Picture> family;
    for (const Member& member : parseFamily(group.attribute("data-each").value())) {
        // A group without `data-if` gets "1" and is kept. Testing this first means that a skipped
        // member's box and name are never evaluated.
        if (!holds(group.attribute("data-if").as_string("1"), member))
            continue;
        Picture picture{&sheet,
                        group,
                        member,
                        substitute(group.attribute("data-picture").value(), member),
                        readBox(group, member),
                        readStretch(group, member)};
        if (picture.name.empty() || picture.name.find('/') != std::string::npos)
            throw Error("needs a plain file name");
        // The stretch is tested first because `pixelHeight` divides by it. A box 0.4 wide rounds
        // to 0 pixels and is refused.
        if (picture.stretch <= 0 || picture.pixelWidth() < 1 || picture.pixelHeight() < 1)
            throw Error("has an empty box");
        family.push_back(std::move(picture));
    }
    return family;
}

} // namespace

int Picture::pixelWidth() const
{
    return static_cast<int>(std::lround(box.width));
}

int Picture::pixelHeight() const
{
    // The file is lower than the box by the stretch: 120 at stretch 1.2 gives 100 rows.
    return static_cast<int>(std::lround(box.height / stretch));
}

std::string Picture::blame(std::string_view fault) const
{
    return fmt::format("{}: \"{}\": {}", sheet->path.string(), name, fault);
}

std::vector<Picture> listPictures(const Library& library, Problems& problems)
{
    std::vector<Picture> pictures;
    // Covers the whole library, so a name must be unique across folders too. The first sheet to
    // use it keeps it.
    std::map<std::string, const Sheet*> owners;
    const auto add = [&](Picture& picture) {
        const auto [owner, isFirst] = owners.emplace(picture.name, picture.sheet);
        if (isFirst)
            pictures.push_back(std::move(picture));
        else
            problems.push_back(picture.blame("duplicate name, also in " + owner->second->path.string()));
    };

    for (const Sheet& sheet : library.sheets()) {
        for (const auto group : sheet.pictureGroups) {
            try {
                std::ranges::for_each(readFamily(sheet, group), add);
            } catch (const Error& error) {
                problems.push_back(fmt::format("{}: \"{}\": {}", sheet.path.string(),
                                               group.attribute("data-picture").value(), error.what()));
            }
        }
    }
    return pictures;
}

} // namespace art
