#include "platform/storage/json_document.h"

#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <span>
#include <stdexcept>

namespace sunny {
namespace {

using Kind = JsonNode::Kind;
using Span = JsonNode::Span;

constexpr std::string_view kindNames[]{"null", "a boolean", "a number", "a string", "an array", "an object"};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Within a string, what stands for itself: not the closing quote, an escape, a control character or UTF-8.
bool isPlain(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

/// Whether a number too large or too small for a double is at least one, and so too large. `digits` runs up to the
/// exponent's letter, and `exponent` follows it.
bool isAtLeastOne(std::string_view digits, std::string_view exponent)
{
    const auto point = std::min(digits.find('.'), digits.size());
    const auto first = digits.find_first_not_of("0.");
    if (first == std::string_view::npos)
        return false;
    // The power of ten of the first digit that is not zero
    const long power = first < point ? static_cast<long>(point - first - 1) : -static_cast<long>(first - point);
    // Capped far beyond any power that the digits of a document can make up for
    constexpr long farBeyond = 1'000'000'000'000L;
    long written = 0;
    for (const char c : exponent.substr(exponent.starts_with('-') || exponent.starts_with('+')))
        written = std::min(written * 10 + (c - '0'), farBeyond);
    return power + (exponent.starts_with('-') ? -written : written) >= 0;
}

/// The length of the well-formed UTF-8 sequence at `at`: no overlong form, no surrogate, nothing beyond U+10FFFF.
/// Nothing if it is ill-formed.
int sequenceLength(const char* at, const char* end)
{
    const auto lead = static_cast<unsigned char>(*at);
    unsigned char low = 0x80; // the bounds of the second byte; the others run from 0x80 to 0xBF
    unsigned char high = 0xBF;
    int length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (end - at < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(at[i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

void appendCodePoint(std::string& out, char32_t code)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (code < 0x80) {
        out += byte(code);
    } else if (code < 0x800) {
        out += byte(0xC0 | (code >> 6));
        out += byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += byte(0xE0 | (code >> 12));
        out += byte(0x80 | ((code >> 6) & 0x3F));
        out += byte(0x80 | (code & 0x3F));
    } else {
        out += byte(0xF0 | (code >> 18));
        out += byte(0x80 | ((code >> 12) & 0x3F));
        out += byte(0x80 | ((code >> 6) & 0x3F));
        out += byte(0x80 | (code & 0x3F));
    }
}

} // namespace

class JsonDocument::Parser {
public:
    Parser(std::string_view text, JsonDocument& document)
        : start(text.data()), at(text.data()), end(text.data() + text.size()), document(document)
    {
        // A string without escapes is read where it stands.
        document.characters.reserve(text.size() + text.size() / 8);
        document.characters = text;
        document.nodes.reserve(text.size() / 8);
    }

    void parse()
    {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        passOver(byteOrderMark);
        skipSpace();
        const JsonNode root = value(0);
        skipSpace();
        if (at != end)
            fail("text after the value");
        document.nodes.push_back(root);
    }

private:
    JsonNode value(int depth)
    {
        if (depth > deepestNesting)
            fail("nested too deeply");
        if (at == end)
            fail("the text ends where a value should be");
        switch (*at) {
        case '{': return object(depth);
        case '[': return array(depth);
        case '"': return withSpan(Kind::String, string());
        case 't': return literal("true", Kind::Boolean, true);
        case 'f': return literal("false", Kind::Boolean, false);
        case 'n': return literal("null", Kind::Null, false);
        default:
            if (*at == '-' || isDigit(*at))
                return number();
            fail("not a value");
        }
    }

    JsonNode array(int depth)
    {
        const std::size_t first = readEntries(']', "',' or ']'", [&] { pending.push_back(value(depth + 1)); });
        return container(Kind::Array, first);
    }

    JsonNode object(int depth)
    {
        const std::size_t first = readEntries('}', "',' or '}'", [&] {
            if (at == end || *at != '"')
                fail("expected a member's name");
            const Span key = string();
            skipSpace();
            expect(':', "':'");
            skipSpace();
            pending.push_back(value(depth + 1));
            pending.back().key = key;
        });
        keepFirstPlaces(first);
        return container(Kind::Object, first);
    }

    /// Reads the entries of the container that opens at `at`, separated by commas, up to `close`, and says where in
    /// `pending` they begin. `expected` names what may follow an entry.
    template <typename ReadEntry>
    std::size_t readEntries(char close, std::string_view expected, ReadEntry readEntry)
    {
        ++at;
        const std::size_t first = pending.size();
        skipSpace();
        if (!take(close)) {
            do {
                skipSpace();
                readEntry();
                skipSpace();
            } while (take(','));
            expect(close, expected);
        }
        return first;
    }

    /// Moves the entries since `first` to their place side by side in the document.
    JsonNode container(Kind kind, std::size_t first)
    {
        const auto entries = std::span(pending).subspan(first);
        const JsonNode node = withSpan(kind, {count(document.nodes.size()), count(entries.size())});
        document.nodes.insert(document.nodes.end(), entries.begin(), entries.end());
        pending.resize(first);
        return node;
    }

    /// A member whose name comes again takes the later value, in its first place.
    void keepFirstPlaces(std::size_t first)
    {
        if (!hasRepeatedKey(std::span(pending).subspan(first)))
            return;
        const auto begin = pending.begin() + static_cast<std::ptrdiff_t>(first);
        auto kept = begin;
        std::map<std::string_view, std::ptrdiff_t> places;
        for (auto member = begin; member != pending.end(); ++member) {
            const auto [place, isNew] = places.try_emplace(keyOf(*member), kept - begin);
            *(isNew ? kept++ : begin + place->second) = *member;
        }
        pending.erase(kept, pending.end());
    }

    bool hasRepeatedKey(std::span<const JsonNode> members)
    {
        constexpr std::size_t fewMembers = 16; // below which comparing each pair is quicker than sorting
        if (members.size() <= fewMembers) {
            for (std::size_t i = 1; i < members.size(); ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    if (keyOf(members[i]) == keyOf(members[j]))
                        return true;
                }
            }
            return false;
        }
        keys.clear();
        for (const JsonNode& member : members)
            keys.push_back(keyOf(member));
        std::sort(keys.begin(), keys.end());
        return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
    }

    std::string_view keyOf(const JsonNode& member) const { return document.text(member.key); }

    /// Moves past `text` if it comes next.
    bool passOver(std::string_view text)
    {
        if (!std::string_view(at, end).starts_with(text))
            return false;
        at += text.size();
        return true;
    }

    JsonNode literal(std::string_view word, Kind kind, bool truth)
    {
        if (!passOver(word))
            fail("not a value");
        JsonNode node{.kind = kind};
        node.boolean = truth;
        return node;
    }

    JsonNode number()
    {
        const char* const first = at;
        const bool negative = take('-');
        Digits digits;
        if (!take('0')) {
            if (at == end || !isDigit(*at))
                fail("expected a digit");
            readDigits(digits);
        }
        const char* const fraction = at;
        if (take('.')) {
            if (at == end || !isDigit(*at))
                fail("expected a digit after the point");
            digits.power = -readDigits(digits);
        }
        const char* const exponent = at;
        if (take('e') || take('E')) {
            const bool below = !take('+') && take('-');
            if (at == end || !isDigit(*at))
                fail("expected a digit in the exponent");
            Digits written;
            readDigits(written);
            digits.exact = digits.exact && written.exact && written.value < 1000;
            if (digits.exact)
                digits.power += static_cast<int>(below ? -written.value : written.value);
        }

        const bool integer = fraction == at;
        JsonNode node{.kind = Kind::Number};
        // Integers are read as 64-bit integers where they fit, so that "-0" is zero.
        constexpr std::uint64_t mostNegative = 1ULL << 63;
        if (integer && digits.exact && !negative) {
            node.isCount = true;
            node.count = digits.value;
            return node;
        }
        if (integer && digits.exact && digits.value <= mostNegative) {
            node.number = digits.value == 0 ? 0.0 : -static_cast<double>(digits.value);
            return node;
        }
        // Where the digits and the power of ten are both exact in a double, one operation rounds correctly.
        constexpr std::uint64_t exactLimit = 1ULL << 53;
        constexpr double powers[]{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        if (digits.exact && digits.value <= exactLimit && std::abs(digits.power) < std::ssize(powers)) {
            const auto value = static_cast<double>(digits.value);
            node.number = digits.power < 0 ? value / powers[-digits.power] : value * powers[digits.power];
            node.number = negative ? -node.number : node.number;
            return node;
        }
        if (integer && !negative && std::from_chars(first, at, node.count).ec == std::errc{}) {
            node.isCount = true;
            return node;
        }
        if (std::from_chars(first, at, node.number).ec == std::errc{})
            return node;
        if (isAtLeastOne({first + negative, exponent}, {exponent + (exponent != at), at})) {
            at = first;
            fail("a number too large");
        }
        node.number = negative ? -0.0 : 0.0; // too small to tell from zero
        return node;
    }

    /// Decimal digits as they are read, while they fit in 64 bits.
    struct Digits {
        std::uint64_t value = 0;
        int power = 0; // of ten, by which the value is multiplied
        bool exact = true;
    };

    /// Adds the digits at `at` to `digits`, and says how many there were.
    int readDigits(Digits& digits)
    {
        constexpr std::uint64_t safeLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
        const char* const first = at;
        for (; at != end && isDigit(*at); ++at) {
            digits.exact = digits.exact && digits.value <= safeLimit;
            digits.value = digits.value * 10 + static_cast<std::uint64_t>(*at - '0');
        }
        return static_cast<int>(at - first);
    }

    /// Where the string that starts at `at` stands in the document's characters.
    Span string()
    {
        const char* const first = ++at;
        for (;;) {
            while (at != end && isPlain(*at))
                ++at;
            if (at == end)
                fail("the text ends within a string");
            if (*at == '"')
                return {count(first - start), count(at++ - first)};
            if (*at == '\\')
                return escapedString(first);
            multibyte(nullptr);
        }
    }

    /// Copies the string from `first` after the text, as its escapes say.
    Span escapedString(const char* first)
    {
        std::string& out = document.characters;
        const auto begin = count(out.size());
        out.append(first, at);
        for (;;) {
            const char* const run = at;
            while (at != end && isPlain(*at))
                ++at;
            out.append(run, at);
            if (at == end)
                fail("the text ends within a string");
            if (*at == '"')
                break;
            if (*at == '\\')
                escape(out);
            else
                multibyte(&out);
        }
        ++at;
        return {begin, count(out.size() - begin)};
    }

    void escape(std::string& out)
    {
        ++at;
        if (at == end)
            fail("the text ends within a string");
        switch (const char c = *at++) {
        case '"':
        case '\\':
        case '/': out += c; return;
        case 'b': out += '\b'; return;
        case 'f': out += '\f'; return;
        case 'n': out += '\n'; return;
        case 'r': out += '\r'; return;
        case 't': out += '\t'; return;
        case 'u': appendCodePoint(out, codePoint()); return;
        default: --at; fail("an unknown escape");
        }
    }

    /// After "\u": four hex digits, and a second escape where they are the first half of a surrogate pair.
    char32_t codePoint()
    {
        const char32_t unit = hexDigits();
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            fail("the second half of a surrogate pair alone");
        if (unit < 0xD800 || unit > 0xDBFF)
            return unit;
        if (!passOver("\\u"))
            fail("the first half of a surrogate pair alone");
        const char32_t second = hexDigits();
        if (second < 0xDC00 || second > 0xDFFF)
            fail("the first half of a surrogate pair alone");
        return 0x10000 + ((unit - 0xD800) << 10) + (second - 0xDC00);
    }

    char32_t hexDigits()
    {
        constexpr int hexLength = 4;
        std::uint32_t unit = 0;
        if (end - at < hexLength || std::from_chars(at, at + hexLength, unit, 16).ptr != at + hexLength)
            fail("expected four hex digits");
        at += hexLength;
        return unit;
    }

    /// Passes over a control character or a UTF-8 sequence, copying it to `out` if there is one.
    void multibyte(std::string* out)
    {
        if (static_cast<unsigned char>(*at) < 0x20)
            fail("a control character in a string");
        const int length = sequenceLength(at, end);
        if (length == 0)
            fail("ill-formed UTF-8");
        if (out)
            out->append(at, at + length);
        at += length;
    }

    void skipSpace()
    {
        while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
    }

    bool take(char c)
    {
        if (at == end || *at != c)
            return false;
        ++at;
        return true;
    }

    void expect(char c, std::string_view what)
    {
        if (!take(c))
            fail(named("expected {}", what));
    }

    [[noreturn]] void fail(std::string_view problem) const
    {
        const std::string_view before(start, at);
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        const auto column = before.size() - std::min(before.rfind('\n') + 1, before.size()) + 1;
        throw std::runtime_error(named("{} at line {}, column {}", problem, line, column));
    }

    static std::uint32_t count(std::size_t size) { return static_cast<std::uint32_t>(size); }

    static JsonNode withSpan(Kind kind, Span span)
    {
        JsonNode node{.kind = kind};
        node.span = span;
        return node;
    }

    const char* const start;
    const char* at;
    const char* const end;
    JsonDocument& document;
    std::vector<JsonNode> pending;      // the entries of the containers being read, innermost last
    std::vector<std::string_view> keys; // for finding a repeated key
};

JsonDocument::JsonDocument(std::string_view text)
{
    // Spans count in 32 bits, and escapes may add a string as long again.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max() / 2)
        throw std::runtime_error("too long for a document");
    Parser(text, *this).parse();
}

void JsonValue::refuse(std::string_view wanted) const
{
    const std::string_view key = document->text(node->key);
    throw std::runtime_error(named("{} where {} was expected{}", kindNames[static_cast<std::size_t>(kind())], wanted,
                                   key.empty() ? "" : named(", in \"{}\"", key)));
}

void JsonValue::refusePast(std::size_t index) const
{
    throw std::runtime_error(named("no entry {} in an array of {}", index, node->span.size));
}

bool JsonValue::boolean() const
{
    if (kind() != Kind::Boolean)
        refuse("a boolean");
    return node->boolean;
}

std::uint64_t JsonValue::count() const
{
    if (!isCount())
        refuse("a count");
    return node->count;
}

std::string_view JsonValue::string() const
{
    if (!isString())
        refuse("a string");
    return document->text(node->span);
}

std::size_t JsonValue::size() const
{
    if (!isArray() && !isObject())
        refuse("an array or an object");
    return node->span.size;
}

auto JsonValue::entries() const -> Range<JsonValue>
{
    if (!isArray())
        refuse("an array");
    return children<JsonValue>();
}

JsonValue JsonValue::operator[](std::string_view key) const
{
    const auto member = find(key);
    if (!member)
        throw std::runtime_error(named("no \"{}\"", key));
    return *member;
}

} // namespace sunny
