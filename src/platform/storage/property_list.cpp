/*
 * Turns the text of an XML property list into a tree of PropertyList values and answers look-ups
 * in it. parse hands the first element under plist to Reader, whose two functions call each other
 * down the tree: readValue fills one value from one element, and readItems fills a container entry
 * by entry. load does the same for an asset and puts an empty value in place of a failure.
 * Look-ups that miss return one shared constant, so the reference they give stays valid.
 */
#include "platform/storage/property_list.h"

#include "platform/log.h"
#include "platform/storage/assets.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sunny {
namespace {

// Bounds the recursion of Reader. The root has depth 0, so containers at depths 0 to 31 are read
// and one at depth 32 fails the whole document.
constexpr int deepestNesting = 32;

const PropertyList emptyValue{};

} // namespace

struct PropertyList::Reader {
    static bool readValue(pugi::xml_node node, int depth, PropertyList& value)
    {
        const std::string_view kind = node.name();
        if (kind == "dict" || kind == "array")
            return depth < deepestNesting && readItems(node, kind == "dict", depth + 1, value);
        if (kind == "true" || kind == "false")
            value.scalar = kind == "true" ? "1" : "0";
        else if (kind == "string" || kind == "integer" || kind == "real" || kind == "date" || kind == "data")
            value.scalar = node.child_value();
        else
            return false;
        return true;
    }

    static bool readItems(pugi::xml_node container, bool keyed, int depth, PropertyList& value)
    {
        for (pugi::xml_node node = container.first_child(); node; node = node.next_sibling()) {
            if (keyed) {
                if (std::string_view(node.name()) != "key")
                    return false;
                value.itemKeys.emplace_back(node.child_value());
                // Steps from the key to its value. A key with nothing after it leaves a null node,
                // whose empty name makes readValue fail.
                node = node.next_sibling();
            }
            if (!readValue(node, depth, value.items.emplace_back()))
                return false;
        }
        return true;
    }
};

std::optional<PropertyList> PropertyList::parse(std::string_view xml)
{
    pugi::xml_document document;
    PropertyList root;
    if (!document.load_buffer(xml.data(), xml.size()) ||
        !Reader::readValue(document.child("plist").first_child(), 0, root))
        return std::nullopt;
    return root;
}

PropertyList PropertyList::load(const std::string& assetName)
{
    const auto xml = readAsset(assetName);
    auto root = xml ? parse(*xml) : std::nullopt;
    if (!root)
        reportBadAsset(assetName, xml ? "not a property list" : "missing");
    return std::move(root).value_or(PropertyList{});
}

const PropertyList& PropertyList::operator[](std::string_view key) const
{
    const auto found = std::find(itemKeys.begin(), itemKeys.end(), key);
    // A key and its item have the same index. If a key occurs twice, the first one wins.
    return found == itemKeys.end() ? emptyValue : (*this)[static_cast<int>(found - itemKeys.begin())];
}

const PropertyList& PropertyList::operator[](int index) const
{
    return index >= 0 && index < size() ? items[static_cast<std::size_t>(index)] : emptyValue;
}

bool PropertyList::contains(std::string_view key) const
{
    return std::find(itemKeys.begin(), itemKeys.end(), key) != itemKeys.end();
}

float PropertyList::number(float fallback) const
{
    // from_chars accepts neither leading blanks nor a plus sign, so " +1.5" is read from index 2.
    // For blank text min turns npos into the end, where no digits are found and the fallback is
    // returned.
    const auto start = std::min(scalar.find_first_not_of(" \t\r\n+"), scalar.size());
    float value = 0;
    const auto result = std::from_chars(scalar.data() + start, scalar.data() + scalar.size(), value);
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    return result.ec == std::errc() && std::isfinite(value) ? value : fallback;
}

} // namespace sunny
