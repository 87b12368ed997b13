// The document reader held against the general JSON library, which reads the same texts more slowly.
#include "platform/platform_fixture.h"
#include "platform/storage/json_document.h"
#include "platform/text.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sunny {
namespace {

using Library = nlohmann::ordered_json;
using testing::HasSubstr;

/// The library's reading, held to the same depth, or nothing where it refuses the text.
std::optional<Library> libraryReading(const std::string& text)
{
    try {
        // The library counts the outermost array as depth 0 and a value inside it as depth 1. It
        // has no limit of its own here, so the callback throws to refuse what lies deeper than our
        // reader allows.
        return Library::parse(text, [](int depth, Library::parse_event_t, const Library&) {
            if (depth > JsonDocument::deepestNesting)
                throw std::runtime_error("nested too deeply");
            return true;
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Where the two readings first differ, or nothing. Numbers must agree to the bit.
std::string differenceBetween(JsonValue ours, const Library& theirs, const std::string& path = "the root")
{
    using Kind = JsonValue::Kind;
    // The library has three types for numbers and ours has one kind. The finer difference is
    // checked below through isCount().
    static const std::map<Library::value_t, Kind> kinds{
        {Library::value_t::null, Kind::Null},
        {Library::value_t::boolean, Kind::Boolean},
        {Library::value_t::number_integer, Kind::Number},
        {Library::value_t::number_unsigned, Kind::Number},
        {Library::value_t::number_float, Kind::Number},
        {Library::value_t::string, Kind::String},
        {Library::value_t::array, Kind::Array},
        {Library::value_t::object, Kind::Object},
    };
    const auto differs = [&](const std::string& what) { return path + ": " + what + ", not " + theirs.dump(); };

    // Must come first: the library's typed getters below throw when the value is of another type.
    if (ours.kind() != kinds.at(theirs.type()))
        return differs("another kind");
    switch (ours.kind()) {
    case Kind::Null: return "";
    case Kind::Boolean: return ours.boolean() == theirs.get<bool>() ? "" : differs("the other truth");
    case Kind::String: return ours.string() == theirs.get<std::string>() ? "" : differs(std::string(ours.string()));
    case Kind::Number:
        // A count is a whole number written without a minus sign, fraction or exponent that fits
        // 64 bits. It is compared as an integer, because above 2 to the power 53 a double can't
        // hold each one exactly.
        if (ours.isCount() != theirs.is_number_unsigned() ||
            (ours.isCount() && ours.count() != theirs.get<std::uint64_t>()))
            return differs("another count");
        // Compares bits, since == would take 0.0 and -0.0 for the same number.
        return std::bit_cast<std::uint64_t>(ours.number()) == std::bit_cast<std::uint64_t>(theirs.get<double>())
                   ? ""
                   : differs(named("{:a}", ours.number()));
    case Kind::Array:
        // Equal sizes are settled first, so one index serves both arrays without running past the
        // end of either.
        if (ours.size() != theirs.size())
            return differs(named("{} entries", ours.size()));
        for (std::size_t i = 0; i < ours.size(); ++i) {
            if (auto found = differenceBetween(ours[i], theirs[i], named("{}[{}]", path, i)); !found.empty())
                return found;
        }
        return "";
    case Kind::Object: {
        if (ours.size() != theirs.size())
            return differs(named("{} members", ours.size()));
        // The ordered library type keeps members in the order of the text, so both sides can be
        // walked in step and the order itself is checked too.
        auto theirMember = theirs.items().begin();
        for (const auto [key, value] : ours.members()) {
            if (key != theirMember.key())
                return differs(named("\"{}\" in place of \"{}\"", key, theirMember.key()));
            if (auto found = differenceBetween(value, theirMember.value(), named("{}.{}", path, key)); !found.empty())
                return found;
            ++theirMember;
        }
        return "";
    }
    }
    return differs("an unknown kind");
}

/// Nothing where both refuse the text or both read the same values. A NUL byte ends the library's text: ours
/// refuses it as a stray character.
std::string disagreementOver(const std::string& text)
{
    const auto theirs = libraryReading(text);
    // The comparison stands inside the try as well, so an accessor that throws on a text the
    // library accepts is reported as a disagreement, not as a crash.
    try {
        const JsonDocument ours(text);
        // A text with a NUL byte counts as one to refuse, whatever the library made of the part
        // before it.
        if (!theirs || text.find('\0') != std::string::npos)
            return "read what should be refused";
        return differenceBetween(ours.root(), *theirs);
    } catch (const std::exception& problem) {
        // Our refusal is right if the library refused too or the text holds a NUL. Otherwise the
        // answer carries our reader's reason.
        return theirs && text.find('\0') == std::string::npos ? named("refused: {}", problem.what()) : "";
    }
}

// Wraps the inside in the given number of arrays: a depth of 2 around "1" gives "[[1]]".
std::string nested(int depth, const std::string& inside)
{
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST(JsonDocuments, ReadWhatTheLibraryReadsToTheBit)
{
    // Each text sits on a border. The repeated "a" must end as one member with the last value;
    // 18446744073709551615 is the largest count and one more becomes a double; 9007199254740993 is
    // 2 to the power 53 plus 1, exact as a count but rounded with a fraction. The long number is
    // 10 to the power 100001 - 100400 = -399, which rounds to zero. The nested ones go just as
    // deep as is allowed.
    for (const std::string& text : std::vector<std::string>{
             "\xEF\xBB\xBF [true, false, null]\t\r\n",
             R"({"a": 1, "b": {"c": [], "d": {}}, "a": [3, {"a": 4}], "e": 5, "a": "last"})",
             R"(["", "\"\\\/\b\f\n\r\t", "\u00e9\u20AC\ud83d\ude00", "\u0000", "é€😀", "\u007f"])",
             "[0, -0, 0.0, -0.0, 1E+2, 25e-1, 1e-400, -1e-400, 2.4703282292062327e-324, 5e-324]",
             "[18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
             "[9007199254740993, 9007199254740993.0, 0.30000000000000004, 1e22, 1e23, 1.7976931348623157e308]",
             "[123456789012345678901234567890, 0.000000000000000000000000000001, 3.14159265358979323846e-5]",
             "[0.5e-2147483648, 0.55e-2147483647, -7e-99999999999999999999]",
             "1" + std::string(100001, '0') + "e-100400", // a long number, yet too small to tell from zero
             nested(JsonDocument::deepestNesting + 1, ""),
             nested(JsonDocument::deepestNesting - 1, R"({"deepest": 1})"),
         }) {
        // Guards the test itself: were the library to refuse one of these, agreement would only
        // mean that both refused.
        ASSERT_TRUE(libraryReading(text)) << text;
        EXPECT_EQ(disagreementOver(text), "") << text;
    }
}

TEST(JsonDocuments, RefuseWhatTheLibraryRefuses)
{
    // Beside the plain slips there are numbers too large for a double, half surrogate pairs, and
    // bytes that aren't valid UTF-8: overlong, encoding a surrogate, beyond the last code point,
    // or cut short. An empty array may stand one level deeper than a number, so the two nested
    // texts differ by one level, and each is just past the limit.
    for (const std::string& text : std::vector<std::string>{
             "",
             " ",
             "1 2",
             "[1] x",
             "[1,]",
             R"({"a": 1,})",
             "{a: 1}",
             "['a']",
             "[1 2]",
             R"({"a" 1})",
             R"({"a"})",
             "[1",
             "// note\n1",
             "01",
             "1.",
             ".5",
             "+1",
             "-",
             "1e",
             "1e+",
             "0x10",
             "1e999",
             "-1e400",
             "tru",
             "nul",
             "True",
             "NaN",
             R"("open)",
             R"("\x")",
             R"("\u12")",
             R"("\u12G4")",
             R"("\ud800")",
             R"("\udc00")",
             R"("\ud800\u0041")",
             "\"\t\"",
             "\"\x1f\"",
             "\"\xC0\x80\"",
             "\"\xED\xA0\x80\"",
             "\"\xF4\x90\x80\x80\"",
             "\"\x80\"",
             "\"\xE2\x82\"",
             "\xEF\xBB[1]",
             nested(JsonDocument::deepestNesting + 2, ""),
             nested(JsonDocument::deepestNesting + 1, "1"),
             std::string(100000, '['),
         }) {
        EXPECT_FALSE(libraryReading(text)) << text;
        EXPECT_THROW(JsonDocument{text}, std::runtime_error) << text;
    }
    // The length is given because a string made from the literal alone would end before the NUL.
    EXPECT_THROW(JsonDocument(std::string("[1]\0", 4)), std::runtime_error) << "the library stops at the NUL";
}

TEST(JsonDocuments, SayWhatIsWrongAndWhere)
{
    // Gives the message instead of a pass or fail, and "nothing" when the text is accepted, so a
    // failed check shows what was said.
    const auto problemWith = [](const std::string& text) {
        try {
            const JsonDocument document(text);
        } catch (const std::runtime_error& problem) {
            return std::string(problem.what());
        }
        return std::string("nothing");
    };
    // The bracket after the comma is the eleventh character of the second line: two blanks, the
    // key in quotes, the colon, a blank, then "[1,".
    EXPECT_THAT(problemWith("{\n  \"a\": [1,]\n}"), HasSubstr("line 2, column 11"));
    EXPECT_THAT(problemWith(std::string(100000, '[')), HasSubstr("nested too deeply"));
    EXPECT_THAT(problemWith(R"(["\ud800"])"), HasSubstr("surrogate"));
    EXPECT_THAT(problemWith("[1e400]"), HasSubstr("too large"));

    const JsonDocument document(R"({"name": 5, "list": [1, -1, 1.5, 1e2], "flag": true})");
    const JsonValue root = document.root();
    EXPECT_EQ(root["flag"].boolean(), true);
    EXPECT_EQ(root["list"][0].count(), 1U);
    // The entries -1, 1.5 and 1e2. The last equals 100 but is written with an exponent, so it
    // isn't a count.
    for (const std::size_t notCount : {1, 2, 3}) {
        EXPECT_FALSE(root["list"][notCount].isCount());
        EXPECT_THROW(root["list"][notCount].count(), std::runtime_error);
    }
    // Like the helper above, but for questions asked of a document that was read without trouble:
    // a wrong kind, a missing member or an index out of range throws and says why.
    const auto refusal = [](const auto& ask) {
        try {
            ask();
        } catch (const std::runtime_error& problem) {
            return std::string(problem.what());
        }
        return std::string("nothing");
    };
    // The message names the member as well as the two kinds, so a mistake in a long file can be
    // found.
    EXPECT_EQ(refusal([&] { root["name"].string(); }), R"(a number where a string was expected, in "name")");
    EXPECT_EQ(refusal([&] { root["age"]; }), R"(no "age")");
    // Indexes start at 0, so 4 is the first one past an array of four.
    EXPECT_EQ(refusal([&] { root["list"][4]; }), "no entry 4 in an array of 4");
    EXPECT_THAT(refusal([&] { root["list"].members(); }), HasSubstr("an array where an object was expected"));
    EXPECT_THAT(refusal([&] { root.entries(); }), HasSubstr("an object where an array was expected"));
    EXPECT_THAT(refusal([&] { root["flag"].number(); }), HasSubstr("a boolean where a number was expected"));
    EXPECT_THAT(refusal([&] { root["name"].size(); }), HasSubstr("a number where"));
}

// Opened as binary, so that line ends and every other byte reach both readers as they are in the
// file.
std::string readFile(const std::filesystem::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// First reads whole files, then a small piece with damage. The piece is made from real data, so
// the damage falls on the structures and numbers that the game has to read.
TEST(JsonDocuments, ReadEveryBuiltSkeletonAndDamagedPiecesOfOneAsTheLibraryDoes)
{
    std::vector<std::filesystem::path> skeletons;
    for (const auto& entry : std::filesystem::directory_iterator(ASSET_DIR "/skeletons")) {
        if (entry.path().extension() == ".json")
            skeletons.push_back(entry.path());
    }
    // With no files the loop below would check nothing and still pass.
    ASSERT_FALSE(skeletons.empty());
    for (const auto& path : skeletons)
        EXPECT_EQ(disagreementOver(readFile(path)), "") << path;

    // Bones, a slot, a skinned mesh and one bone's timelines from a built skeleton, laid out with blanks of every kind.
    const Library whole = Library::parse(readFile(ASSET_DIR "/skeletons/boy.json"));
    Library piece = Library::object();
    piece["bones"] = Library::array({whole["bones"][0], whole["bones"][1]});
    piece["slots"] = Library::array({whole["slots"][0]});
    for (const auto& [slot, attachments] : whole["skins"]["default"].items()) {
        for (const auto& [name, attachment] : attachments.items()) {
            // Takes the first skinned mesh and no other: once the piece has "skins", the rest are
            // passed over.
            if (attachment.value("type", "") == "skinnedmesh" && !piece.contains("skins"))
                piece["skins"]["default"][slot][name] = attachment;
        }
    }
    ASSERT_TRUE(piece.contains("skins"));
    // A few entries of each of the mesh's lists are enough, since each character of the piece is damaged in turn.
    for (auto& [key, list] : piece["skins"]["default"].begin()->begin()->items()) {
        constexpr std::ptrdiff_t fewEntries = 12;
        if (list.is_array() && std::ssize(list) > fewEntries)
            list.erase(list.begin() + fewEntries, list.end());
    }
    const auto firstBone = whole["animations"].at("Idle").at("bones").items().begin();
    piece["animations"]["Idle"]["bones"][firstBone.key()] = firstBone.value();
    // Tabs for the indent, line feeds between entries, blanks after the colons and a final
    // carriage return bring all four kinds of JSON whitespace into the text.
    const std::string intact = piece.dump(1, '\t') + "\r\n";

    int read = 0;
    for (const std::string& text : damagedCopiesOf(intact)) {
        EXPECT_EQ(disagreementOver(text), "") << text;
        // Read once more only to count the copies that are still accepted, as agreement alone
        // doesn't tell whether both read the text or both refused it.
        try {
            const JsonDocument document(text);
            ++read;
        } catch (const std::runtime_error&) {
        }
    }
    // If nearly all copies were refused, the values read from damaged texts would hardly have been
    // compared at all.
    EXPECT_GT(read, 100) << "too few of the damaged pieces were still JSON";
}

} // namespace
} // namespace sunny
