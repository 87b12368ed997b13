// A JSON text read at once into a compact tree, for the large files read while a screen is built. Members keep the
// order they are written in; a key written twice keeps its first place and takes its last value.
//
// The grammar is strict: no comments, trailing commas, text after the value, bad escapes, lone surrogates, control
// characters or ill-formed UTF-8 in strings, nor numbers beyond a double's range. A byte order mark is skipped.
// Numbers are rounded correctly, and a value nested within more than `deepestNesting` others throws rather than
// recursing further. Every error is a std::runtime_error that says what is wrong: where in the text, for a text that is
// no JSON, and in which member, for a value asked for what it is not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace sunny {

class JsonDocument;
struct JsonMember;

/// How a document stores one value. A span is in the document's characters for a key or a string, and in its nodes
/// for a container's entries, which lie side by side.
struct JsonNode {
    struct Span {
        std::uint32_t at;
        std::uint32_t size;
    };

    enum class Kind : std::uint8_t { Null, Boolean, Number, String, Array, Object } kind = Kind::Null;
    bool isCount = false; // then `count` holds the number
    Span key{};           // of an object's member
    union {
        bool boolean;
        double number;
        std::uint64_t count;
        Span span{};
    };
};

/// A value within a document, valid while the document lives. Asking it for what it is not throws.
class JsonValue {
public:
    using Kind = JsonNode::Kind;

    template <typename Item>
    class Range;

    Kind kind() const { return node->kind; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isString() const { return kind() == Kind::String; }
    /// A non-negative integer written without point or exponent that fits in 64 bits.
    bool isCount() const { return node->isCount; }

    bool boolean() const;
    double number() const;
    std::uint64_t count() const;
    std::string_view string() const;

    /// The entries of an array, or the members of an object.
    std::size_t size() const;
    /// An array's entry; throws past its end.
    JsonValue operator[](std::size_t index) const;
    Range<JsonValue> entries() const;

    /// An object's member of that name, which throws if there is none.
    JsonValue operator[](std::string_view key) const;
    std::optional<JsonValue> find(std::string_view key) const;
    Range<JsonMember> members() const;

private:
    friend class JsonDocument;

    JsonValue(const JsonDocument& document, const JsonNode& node) : document(&document), node(&node) {}
    /// A container's entries, as values or as members, unchecked.
    template <typename Item>
    Range<Item> children() const;
    [[noreturn]] void refuse(std::string_view wanted) const;
    [[noreturn]] void refusePast(std::size_t index) const;

    const JsonDocument* document;
    const JsonNode* node;
};

struct JsonMember {
    std::string_view key;
    JsonValue value;
};

/// A run of a container's entries or members, which may be empty.
template <typename Item>
class JsonValue::Range {
public:
    class Iterator {
    public:
        Item operator*() const;
        Iterator& operator++()
        {
            ++node;
            return *this;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        friend class Range;

        Iterator(const JsonDocument* document, const JsonNode* node) : document(document), node(node) {}

        const JsonDocument* document;
        const JsonNode* node;
    };

    Range() = default;
    Iterator begin() const { return {document, first}; }
    Iterator end() const { return {document, last}; }
    bool empty() const { return first == last; }

private:
    friend class JsonValue;

    Range(const JsonDocument* document, const JsonNode* first, const JsonNode* last)
        : document(document), first(first), last(last)
    {
    }

    const JsonDocument* document = nullptr;
    const JsonNode* first = nullptr;
    const JsonNode* last = nullptr;
};

class JsonDocument {
public:
    static constexpr int deepestNesting = 16;

    explicit JsonDocument(std::string_view text);
    // Values point into their document.
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    JsonValue root() const { return {*this, nodes.back()}; }

private:
    friend class JsonValue;
    class Parser;

    std::string_view text(JsonNode::Span span) const { return {characters.data() + span.at, span.size}; }
    const JsonNode* entriesOf(const JsonNode& container) const { return nodes.data() + container.span.at; }

    std::vector<JsonNode> nodes; // the root last
    std::string characters;      // the text, then the strings that escapes change
};

template <typename Item>
Item JsonValue::Range<Item>::Iterator::operator*() const
{
    if constexpr (std::is_same_v<Item, JsonMember>)
        return {document->text(node->key), {*document, *node}};
    else
        return {*document, *node};
}

inline double JsonValue::number() const
{
    if (kind() != Kind::Number)
        refuse("a number");
    return isCount() ? static_cast<double>(node->count) : node->number;
}

inline JsonValue JsonValue::operator[](std::size_t index) const
{
    if (!isArray())
        refuse("an array");
    if (index >= node->span.size)
        refusePast(index);
    return {*document, document->entriesOf(*node)[index]};
}

template <typename Item>
JsonValue::Range<Item> JsonValue::children() const
{
    const JsonNode* first = document->entriesOf(*node);
    return {document, first, first + node->span.size};
}

inline auto JsonValue::members() const -> Range<JsonMember>
{
    if (!isObject())
        refuse("an object");
    return children<JsonMember>();
}

inline std::optional<JsonValue> JsonValue::find(std::string_view key) const
{
    for (const JsonMember member : members()) {
        if (member.key == key)
            return member.value;
    }
    return std::nullopt;
}

} // namespace sunny
