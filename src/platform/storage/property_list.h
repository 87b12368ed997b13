// A value of an XML property list: a dictionary, an array or a scalar. Looking up what is not there gives an empty
// value, so look-ups can be chained: table["Play"][13].text().
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sunny {

class PropertyList {
public:
    /// The root value of a document, or nothing if the text is not a well-formed property list.
    static std::optional<PropertyList> parse(std::string_view xml);
    /// The root value of an asset. A missing or malformed one is reported and gives an empty value.
    static PropertyList load(const std::string& assetName);

    const PropertyList& operator[](std::string_view key) const;
    const PropertyList& operator[](int index) const;
    bool contains(std::string_view key) const;

    /// The number of entries of a dictionary or an array.
    int size() const { return static_cast<int>(items.size()); }
    const std::vector<std::string>& keys() const { return itemKeys; }

    /// A scalar as it was written; true and false read "1" and "0".
    const std::string& text() const { return scalar; }
    /// The fallback stands in for anything but a finite number.
    float number(float fallback = 0) const;

private:
    struct Reader;

    std::string scalar;
    std::vector<PropertyList> items;
    std::vector<std::string> itemKeys; // one for each item of a dictionary
};

} // namespace sunny
