/*
 * Checks the settings store and the property lists that hold the game's translated strings, above
 * all on damaged input. Settings tests write through one store, flush it and read the same path
 * through another, so that values must pass through the file. Damage tests feed in broken copies
 * and expect a default or fallback value, with a logged problem where a copy is cut short.
 */
#include "kit/string_table.h"
#include "platform/platform_fixture.h"
#include "platform/storage/property_list.h"

#include <fstream>

namespace sunny {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The path is the file that writeAsset("settings.json", ...) writes, so a test can plant its
// content before it makes a store.
struct SettingsFile : PlatformFixture {
    const std::string path = folder / "assets/settings.json";
};

TEST_F(SettingsFile, KeepsEachKindOfValueForTheNextRun)
{
    SettingsStore first(path);
    first.setBool("flag", true);
    first.setInt("language", -54);
    first.setFloat("whole", 1);
    first.setFloat("ratio", 0.8f);
    first.flush();

    const SettingsStore second(path);
    EXPECT_TRUE(second.getBool("flag"));
    EXPECT_EQ(second.getInt("language"), -54);
    EXPECT_EQ(second.getFloat("whole"), 1);
    EXPECT_EQ(second.getFloat("ratio"), 0.8f);
    EXPECT_EQ(second.getFloat("absent"), 0);
    EXPECT_EQ(second.getInt("flag", 13), 13) << "a value of another kind counts as absent";
}

TEST_F(SettingsFile, IsWrittenOnlyWhenChangedAndNeverInPlace)
{
    const std::string original = R"({"rectads":false})";
    writeAsset("settings.json", original);
    // The second name shares the file itself, not a copy. A store that replaced the file would
    // part the two names, and one that wrote in place would change what both of them show.
    std::filesystem::create_hard_link(path, folder / "original");
    SettingsStore store(path);

    store.setBool("rectads", false);
    store.flush();
    EXPECT_TRUE(std::filesystem::equivalent(path, folder / "original"));

    store.setBool("rectads", true);
    store.flush();
    EXPECT_TRUE(SettingsStore(path).getBool("rectads"));
    EXPECT_EQ(std::filesystem::file_size(folder / "original"), original.size());
}

TEST_F(SettingsFile, AnUnwritableFolderIsLoggedOnceAndTriedAgain)
{
    // A plain file stands where the settings need a folder, so the store cannot create its own
    // file.
    writeAsset("in the way", "");
    const std::string blocked = folder / "assets/in the way/settings.json";
    SettingsStore store(blocked);
    store.setInt("count", 3);
    store.flush();
    store.flush();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(blocked)));
    EXPECT_EQ(store.getInt("count"), 3);

    std::filesystem::remove(folder / "assets/in the way");
    // Nothing was set since the failed flushes, so the store must still count the value as
    // unsaved.
    store.flush();
    EXPECT_EQ(SettingsStore(blocked).getInt("count"), 3);
}

TEST_F(SettingsFile, DamageGivesDefaults)
{
    // 4294967350 is 2^32 + 54 and would wrap to 54 in 32 bits, while 1e300 would become infinite
    // as a float. Both must count as absent.
    for (const std::string& text :
         {std::string(R"({"id": 54)"), std::string("[54]"), std::string(100000, '['),
          std::string(R"({"id": 4294967350, "ratio": 1e300})"), std::string(R"({"id": [54], "ratio": null})")}) {
        writeAsset("settings.json", text);
        const SettingsStore store(path);
        EXPECT_EQ(store.getInt("id", 13), 13) << text.substr(0, 40);
        EXPECT_EQ(store.getFloat("ratio", 1), 1);
    }
    // Five files give three problems: a value that cannot be used is not in itself a reason to
    // report the file.
    EXPECT_EQ(takeProblems().size(), 3U);

    const std::string intact = R"({"flag": true, "id": 54, "ratio": 0.8})";
    for (const std::string& text : damagedCopiesOf(intact)) {
        writeAsset("settings.json", text);
        EXPECT_TRUE(std::isfinite(SettingsStore(path).getFloat("ratio"))) << text;
        const auto logged = takeProblemsAfresh();
        if (isCutShort(text, intact)) {
            EXPECT_THAT(logged, testing::Contains(HasSubstr("settings.json"))) << text;
        }
    }
}

using StringTable = PlatformFixture;

TEST_F(StringTable, DamageIsLoggedByNameAndLookUpsStillAnswer)
{
    std::ostringstream shipped;
    shipped << std::ifstream(SOURCE_DIR "/data/MultiLanguage.plist").rdbuf();
    const std::string intact = shipped.str();
    ASSERT_THAT(intact, HasSubstr("<string>Dressup</string>"));
    writeAsset("MultiLanguage.plist", intact);
    start();
    // In spite of its name, towerPositions holds the string table that the look-ups below read. It
    // is a global, so what start() left in it is kept here and put back at the end.
    const PropertyList launched = std::exchange(towerPositions, {});

    for (const std::string& text : damagedCopiesOf(intact)) {
        writeAsset("MultiLanguage.plist", text);
        towerPositions = PropertyList::load("MultiLanguage.plist");
        const std::string dressUp = VynMultiLanguageString("Dressup");
        EXPECT_FALSE(dressUp.empty()) << text;
        EXPECT_FALSE(VynMultiLanguageString("no such key").empty());
        const auto logged = takeProblemsAfresh();
        if (isCutShort(text, intact)) {
            // With the table refused, a look-up answers with the key itself. Two look-ups and one
            // load must leave a single message.
            EXPECT_EQ(dressUp, "Dressup");
            EXPECT_THAT(logged, ElementsAre(HasSubstr("MultiLanguage.plist"))) << text;
        }
    }
    towerPositions = launched;
}

TEST(PropertyLists, LookUpsChainAndEndInAnEmptyValue)
{
    const auto list = PropertyList::parse(R"(<?xml version="1.0"?><plist><dict><!-- a note -->
        <key>Play</key><array><string>Spiel</string><string> Fish &amp; chips </string></array>
        <key>size</key><real> -2.5</real><key>on</key><true/></dict></plist>)");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)["Play"][1].text(), " Fish & chips ");
    EXPECT_EQ((*list)["size"].number(), -2.5f);
    EXPECT_EQ((*list)["on"].number(), 1);
    // "Spiel" is no number, so the caller's default comes back. The look-ups after it go past the
    // end, to a missing key and to a negative index.
    EXPECT_EQ((*list)["Play"][0].number(7), 7);
    EXPECT_EQ((*list)["Play"][2].text(), "");
    EXPECT_EQ((*list)["Stop"][-1]["deeper"].text(), "");
}

TEST(PropertyLists, MalformedOnesAreRefused)
{
    // The tags balance, so it is the depth alone that must get this list refused.
    std::string bottomless = "<plist>";
    for (const char* tag : {"<array>", "</array>"}) {
        for (int depth = 0; depth < 100000; ++depth)
            bottomless += tag;
    }
    for (const std::string& xml : std::vector<std::string>{
             "", "<plist/>", "<plist><dict>", "<plist><dict><key>alone</key></dict></plist>",
             "<plist><dict><true/><true/></dict></plist>", "<html><dict/></html>", bottomless + "</plist>"})
        EXPECT_FALSE(PropertyList::parse(xml)) << xml.substr(0, 60);
}

} // namespace
} // namespace sunny
