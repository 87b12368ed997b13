/*
 * Builds new SVG documents out of copies of sheet elements and leaves the sheets as they are. Each
 * of the three entry points starts a document, then has an Assembler work on what it copies there.
 * Finishing a copy rewrites its references, and each rewritten reference gathers its definition
 * into the shared defs element, where that copy is finished in the same way, so definitions used
 * by definitions follow by recursion. The ids and the set of gathered nodes last as long as one
 * Assembler and are keyed by the original node, which is how a definition used many times is
 * copied once.
 */
#include "picture_exporter/assembler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

namespace art {
namespace {

using namespace std::string_view_literals;

/// What a picture inherits from the groups around it. Everything else there only arranges the sheet.
bool isInheritedPaint(std::string_view property)
{
    // These are prefixes: "fill" also takes fill-opacity, and "stroke" takes stroke-width.
    // "clip-rule" is written out so that clip-path is not inherited, and "class" is here because
    // style rules may paint through it.
    constexpr std::array families{"fill"sv,      "stroke"sv,          "color"sv,        "font"sv,
                                  "text-"sv,     "letter-spacing"sv,  "word-spacing"sv, "paint-order"sv,
                                  "clip-rule"sv, "shape-rendering"sv, "marker"sv,       "class"sv};
    return std::ranges::any_of(families, [&](std::string_view family) { return property.starts_with(family); });
}

bool isHiding(std::string_view property)
{
    return property == "display" || property == "visibility";
}

// Removes the old attribute first, because appending one with the same name would leave two. The
// attribute moves to the end.
void set(pugi::xml_node element, const std::string& name, const std::string& value)
{
    element.remove_attribute(name.c_str());
    element.append_attribute(name.c_str()).set_value(value.c_str());
}

/// Removes properties whether they are written as attributes or, as editors do, inside `style`.
void removeProperties(pugi::xml_node element, const std::function<bool(std::string_view)>& unwanted)
{
    // The style is taken apart here and put back only after the attribute loop. That loop would
    // otherwise offer "style" itself to the predicate, and inheritPaint's predicate rejects that
    // name. With inheritPaint, "fill:red;opacity:.5" ends up as "fill:red;".
    std::istringstream declarations(element.attribute("style").value());
    std::string style;
    for (std::string declaration; std::getline(declarations >> std::ws, declaration, ';');) {
        if (!unwanted(declaration.substr(0, declaration.find_first_of(": "))))
            style += declaration + ';';
    }
    element.remove_attribute("style");

    for (auto attribute = element.first_attribute(); attribute;) {
        // Steps on before the removal, since a removed attribute can't lead to the next one.
        const auto current = std::exchange(attribute, attribute.next_attribute());
        if (unwanted(current.name()))
            element.remove_attribute(current);
    }
    if (!style.empty())
        set(element, "style", style);
}

void inheritPaint(pugi::xml_node element, pugi::xml_node source)
{
    // Copies everything and then strips what isn't paint, which covers attributes and style
    // declarations alike. The element should be a new one, or attributes could appear twice.
    for (const auto attribute : source.attributes())
        element.append_copy(attribute);
    removeProperties(element, std::not_fn(isInheritedPaint));
}

/// Passes the id of each `href="#id"` and `url(#id)` through `rename`.
template <typename Rename>
std::string renameReferences(std::string_view attribute, std::string value, Rename rename)
{
    if ((attribute == "href" || attribute == "xlink:href") && value.starts_with('#'))
        return '#' + rename(value.substr(1));

    constexpr auto opening = "url(#"sv;
    // After a replacement the search goes on from the start of the new id, so a value with several
    // url() parts has each of them renamed once.
    for (auto at = value.find(opening); at != std::string::npos; at = value.find(opening, at)) {
        at += opening.size();
        const auto length = value.find(')', at) - at;
        value.replace(at, length, rename(value.substr(at, length)));
    }
    return value;
}

// Uses renameReferences only to visit the ids: the callback records each one and hands it back
// unchanged, and the resulting string is dropped. Attributes that start with data- are passed over
// because finish drops them as well.
void collectReferences(pugi::xml_node element, std::set<std::string>& ids)
{
    for (const auto attribute : element.attributes()) {
        if (!std::string_view(attribute.name()).starts_with("data-"))
            renameReferences(attribute.name(), attribute.value(),
                             [&](const std::string& id) { return *ids.insert(id).first; });
    }
    for (const auto child : element.children())
        collectReferences(child, ids);
}

std::string print(pugi::xml_node element, unsigned format)
{
    std::ostringstream text;
    element.print(text, "  ", format);
    return text.str();
}

/// Finishes copies of elements, and gathers the definitions they refer to in one `<defs>`.
class Assembler {
public:
    Assembler(const Library& sheets, pugi::xml_node parent, Member columns = {})
        : library(sheets), definitions(parent.prepend_child("defs")), member(std::move(columns))
    {
    }

    pugi::xml_node defs() const { return definitions; }

    /// Works out the expressions in a copied tree and points its references at gathered definitions.
    void finish(pugi::xml_node copy, const Sheet& origin)
    {
        // Without columns the expressions are left unapplied and the attributes stay as drawn. An
        // element whose condition fails is already an empty group, so nothing in it remains to
        // finish.
        if (!member.empty() && !applyExpressions(copy))
            return;
        if (copy.name() == "feDropShadow"sv) // The renderer would silently leave out whatever uses the filter.
            throw Error("feDropShadow can't be drawn: use feOffset, feGaussianBlur and feMerge");
        for (auto attribute = copy.first_attribute(); attribute;) {
            auto current = std::exchange(attribute, attribute.next_attribute());
            const std::string name = current.name();
            // Ids go because gather assigns new ones. Names with a colon go too, xmlns:xlink among
            // them, which is why a surviving xlink:href is renamed to plain href below.
            if (name == "id" || name.starts_with("data-") ||
                (name.find(':') != std::string::npos && !name.starts_with("xml:") && name != "xlink:href")) {
                copy.remove_attribute(current);
                continue;
            }
            // This is where the recursion starts: looking up the new id also copies the
            // definition, if that hasn't happened yet, and finishes the copy.
            current.set_value(renameReferences(name, current.value(), [&](const std::string& id) {
                                  return gather(library.resolve(origin, id));
                              }).c_str());
            if (name == "xlink:href")
                current.set_name("href");
        }
        for (auto child = copy.first_child(); child;) {
            const auto current = std::exchange(child, child.next_sibling());
            if (std::string_view(current.name()).find(':') != std::string_view::npos)
                copy.remove_child(current); // An editor's private notes.
            else
                finish(current, origin);
        }
    }

    /// Rebuilds the groups around an element under `parent`, with their paint only. Returns the innermost.
    pugi::xml_node surround(const Definition& definition, pugi::xml_node parent)
    {
        // Calls itself for the outer groups first and stops above the root element, so an element
        // in a group of the root gets two nested groups, the root's paint outermost. Each group is
        // finished while still empty, so only its own attributes are handled, and the caller then
        // appends the content.
        const auto ancestor = definition.element.parent();
        if (ancestor.type() != pugi::node_element)
            return parent;
        auto group = surround({definition.sheet, ancestor}, parent).append_child("g");
        inheritPaint(group, ancestor);
        finish(group, *definition.sheet);
        return group;
    }

    /// Fixes the id that a definition will have once it is gathered.
    void reserveId(const Definition& definition, const std::string& id) { ids[definition.element] = id; }

    /// Copies a definition once, and returns its new id.
    std::string gather(const Definition& definition)
    {
        // The emplace keeps an id that is already there, whether reserved or given earlier.
        // Otherwise the number is the count of ids so far: with none reserved, the first
        // definition becomes shared-0 and the next shared-1.
        const std::string id = ids.emplace(definition.element, fmt::format("shared-{}", ids.size())).first->second;
        // Marked as gathered before it is copied, so definitions that refer to each other in a
        // circle end here instead of recursing forever.
        if (!gathered.insert(definition.element).second)
            return id;

        // These take their paint from where they are written; a shape takes it from where it is used.
        const std::string_view kind = definition.element.name();
        auto parent =
            kind == "pattern" || kind == "mask" || kind == "marker" ? surround(definition, definitions) : definitions;
        auto copy = parent.append_copy(definition.element);
        // A picture may be hidden on its own sheet, but whatever refers to it needs it to show.
        if (copy.attribute("data-picture"))
            removeProperties(copy, isHiding);
        finish(copy, *definition.sheet);
        // Comes after finish, which would remove the id again.
        copy.prepend_attribute("id").set_value(id.c_str());
        return id;
    }

private:
    /// Applies `data-if` and `data-set-*`. An element that is dropped becomes an empty group.
    bool applyExpressions(pugi::xml_node element) const
    {
        // The element stays in place as an empty group, so handles to it remain valid, and a
        // dropped definition still receives its id from gather and can be referred to.
        if (const auto condition = element.attribute("data-if"); condition && !holds(condition.value(), member)) {
            element.remove_children();
            element.remove_attributes();
            element.set_name("g");
            return false;
        }

        constexpr auto prefix = "data-set-"sv;
        // Collected first and applied afterwards, because set removes and appends attributes,
        // which would disturb the loop over them. For example, data-set-fill="{c}" with c = red
        // becomes fill="red".
        std::vector<std::pair<std::string, std::string>> settings;
        for (const auto attribute : element.attributes()) {
            if (const std::string_view name = attribute.name(); name.starts_with(prefix))
                settings.emplace_back(name.substr(prefix.size()), substitute(attribute.value(), member));
        }
        for (const auto& [name, value] : settings) {
            // Otherwise finish would rename the old xlink:href and leave the element with two href
            // attributes.
            if (name == "href")
                element.remove_attribute("xlink:href");
            if (name == "text")
                element.text().set(value.c_str());
            else
                set(element, name, value);
        }
        return true;
    }

    const Library& library;
    pugi::xml_node definitions;
    Member member;
    // Keyed by node and not by written id, since two sheets may use the same id for different
    // things.
    std::map<pugi::xml_node, std::string> ids;
    // Kept apart from ids because a reserved definition has an id before it has a copy.
    std::set<pugi::xml_node> gathered;
};

pugi::xml_node startDrawing(pugi::xml_document& document)
{
    auto svg = document.append_child("svg");
    set(svg, "xmlns", "http://www.w3.org/2000/svg");
    return svg;
}

} // namespace

std::string assemblePicture(const Library& library, const Picture& picture)
{
    // The box is given by its centre, so the view starts half a size before it: a centre of 50 and
    // a width of 20 give 40.
    const Box& box = picture.box;
    pugi::xml_document document;
    auto svg = startDrawing(document);
    set(svg, "width", std::to_string(picture.pixelWidth()));
    set(svg, "viewBox",
        fmt::format("{} {} {} {}", box.centreX - box.width / 2, box.centreY - box.height / 2, box.width, box.height));
    set(svg, "preserveAspectRatio", "none");
    // Copied whole, because the class attributes kept as paint mean nothing without their rules.
    for (const auto style : picture.sheet->root().select_nodes(".//style"))
        svg.append_copy(style.node());

    Assembler assembler(library, svg, picture.member);
    auto drawing = assembler.surround({picture.sheet, picture.group}, svg).append_copy(picture.group);
    // Runs before finish, so it removes only the placing and hiding written on the sheet. A
    // transform that comes from data-set-transform is applied later and stays.
    removeProperties(drawing, [](std::string_view property) { return property == "transform" || isHiding(property); });
    assembler.finish(drawing, *picture.sheet);

    // The renderer misplaces centred text in a squeezed drawing, so one with text is squeezed as pixels afterwards.
    const bool hasText = !svg.select_node(".//text").node().empty();
    set(svg, "height", std::to_string(hasText ? std::lround(box.height) : picture.pixelHeight()));
    return print(svg, pugi::format_raw);
}

std::string assembleSheet(const Library& library, const Sheet& sheet)
{
    pugi::xml_document document;
    auto svg = startDrawing(document);
    for (const char* name : {"width", "height", "viewBox"})
        svg.append_copy(sheet.root().attribute(name));

    // The content goes into a group of its own, which carries the root's paint and keeps the
    // gathered defs outside the tree that finish walks.
    auto drawing = svg.append_child("g");
    inheritPaint(drawing, sheet.root());
    for (const auto child : sheet.root().children())
        drawing.append_copy(child);
    Assembler(library, svg).finish(drawing, sheet);
    return print(svg, pugi::format_raw);
}

std::string assembleSharedCopies(const Library& library, const Sheet& sheet)
{
    // The set is sorted, so the definitions come out in the same order on each run.
    std::set<std::string> ids;
    collectReferences(sheet.root(), ids);
    // What the sheet defines itself needs no copy.
    std::erase_if(ids, [&](const std::string& id) { return sheet.elementsById.contains(id); });
    if (ids.empty())
        return {};

    pugi::xml_document document;
    Assembler assembler(library, document);
    // All ids are reserved before anything is gathered. A definition reached first through another
    // one would otherwise be copied under a shared- name, and the sheet's own reference to it
    // would find nothing.
    for (const auto& id : ids)
        assembler.reserveId(library.resolve(sheet, id), id);
    for (const auto& id : ids)
        assembler.gather(library.resolve(sheet, id));

    // One line for each definition keeps the block short and its changes easy to read.
    std::string block =
        fmt::format("<defs {}=\"written by picture_exporter refresh; edit the originals\">\n", copiesMark);
    for (const auto definition : assembler.defs().children())
        block += "  " + print(definition, pugi::format_raw) + '\n';
    return block + "</defs>\n";
}

} // namespace art
