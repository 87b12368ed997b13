/*
 * Drives particle emitters through a running platform and judges them by particle counts, drawn
 * vertices, rendered pixels and logged problems. For invented recipes, pairs of key and number
 * become plist text, which is written over one asset name before an emitter is made from it, so a
 * single test can play many recipes. The tests advance time by ticking frames rather than by
 * waiting. Problems that a test provokes have to be taken before it ends, or the fixture's
 * teardown fails it.
 */
#include "platform/particles/particle_emitter.h"
#include "platform/platform_fixture.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/text.h"

namespace sunny {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Numbers = std::vector<std::pair<const char*, float>>;

std::string recipeOf(const Numbers& numbers)
{
    // The green colour tints the white dot, which is why a photograph is expected to show pure
    // green.
    std::string xml = "<plist><dict><key>picture</key><string>dot.png</string>"
                      "<key>colors</key><array><string>#00ff00</string></array>";
    for (const auto& [key, value] : numbers)
        xml += named("<key>{}</key><real>{}</real>", key, value);
    return xml + "</dict></plist>";
}

struct Particles : PlatformFixture {
    void SetUp() override
    {
        // Gets the name into the asset index; addEmitter swaps in the real text once the platform
        // runs.
        writeAsset("spray.plist", "");
        writePicture("dot.png", 2, 2, {whitePixel});
        startWithGraphics();
    }

    ParticleEmitter* addEmitter(const std::string& xml)
    {
        writeAsset("spray.plist", xml);
        auto* emitter = stage().add<ParticleEmitter>(0, "spray.plist");
        emitter->setPosition({300, 300});
        return emitter;
    }
};

TEST_F(Particles, AStreamRunsUntilStoppedAndRestarts)
{
    // No rate is given, yet 30 particles with a life of 1 second come out at about 30 a second, so
    // half a second shows 15.
    ParticleEmitter* emitter = addEmitter(recipeOf({{"count", 30}, {"life", 1}}));
    runFor(0.5);
    EXPECT_NEAR(emitter->particleCount(), 15, 1);
    runFor(10);
    EXPECT_NEAR(emitter->particleCount(), 29, 1);

    emitter->stop();
    runFor(0.5);
    EXPECT_NEAR(emitter->particleCount(), 15, 1);
    emitter->restart();
    EXPECT_EQ(emitter->particleCount(), 0);
    runFor(0.5);
    EXPECT_NEAR(emitter->particleCount(), 15, 1);
}

TEST_F(Particles, ABurstEndsUnlessMadeEndless)
{
    // At 9000 a second for 0.01 seconds the rate would allow 90 particles, so it is the count of
    // 40 that limits the burst.
    ParticleEmitter* emitter = addEmitter(recipeOf({{"count", 40}, {"life", 1}, {"rate", 9000}, {"duration", 0.01f}}));
    runFrames(1);
    EXPECT_EQ(emitter->particleCount(), 40);
    runFor(1.1);
    EXPECT_EQ(emitter->particleCount(), 0);

    emitter->setEndless();
    emitter->restart();
    runFor(5);
    EXPECT_EQ(emitter->particleCount(), 40);
}

TEST_F(Particles, FlyInTheEmittersOwnSpaceAndStayBehindWhenItMoves)
{
    ParticleEmitter* emitter =
        addEmitter(recipeOf({{"count", 1}, {"life", 5}, {"rate", 100}, {"speed", 100}, {"size", 10}}));
    emitter->setRotation(90); // up becomes right
    emitter->setScale(2);
    runFor(0.5);
    emitter->setPosition(offStage);
    runFor(0.5);

    // The particle covers 100 * 2 points a second for one second, from x 300 to about 500. Its
    // size of 10 doubles to 20, reaching 10 either side of y 300, so 308 is inside and 312
    // outside.
    const Bitmap picture = photograph();
    EXPECT_EQ(pixelAt(picture, 498, 308), greenPixel);
    EXPECT_EQ(pixelAt(picture, 498, 312), clearPixel);
}

TEST_F(Particles, AMistakeInTheFileIsNamedAndNothingIsThrown)
{
    ParticleEmitter* emitter = addEmitter(recipeOf({{"count", 5}, {"life", 1}, {"sped", 3}}));
    runFor(1);
    EXPECT_EQ(emitter->particleCount(), 0);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("spray.plist: unknown key \"sped\"")));
}

TEST_F(Particles, DamagedFilesAreRefusedOrPlayed)
{
    const Numbers numbers{{"count", 9},    {"life", 1}, {"lifeSpread", 1}, {"rate", 50},  {"duration", 1},
                          {"gravityY", 2}, {"drag", 1}, {"endSize", 3},    {"fadeIn", 1}, {"opacity", 1}};
    const std::string intact = recipeOf(numbers);
    int played = 0;
    for (const std::string& xml : damagedCopiesOf(intact)) {
        ParticleEmitter* emitter = addEmitter(xml);
        game->tick(0.1);
        game->tick(0.1);
        played += !game->draw().vertices().empty();
        // Damage can turn the count into 999999, so a limit has to hold whatever the file asks
        // for.
        ASSERT_LE(emitter->particleCount(), 2000) << xml;
        emitter->removeFromParent();
        const auto logged = takeProblemsAfresh();
        if (isCutShort(xml, intact)) {
            EXPECT_THAT(logged, testing::Contains(HasSubstr("spray.plist"))) << xml;
        }
    }
    EXPECT_GT(played, 20) << "too little of the damage got past the parser to try the rest";
}

using ShippedParticles = PlatformFixture;

TEST_F(ShippedParticles, EveryOneShowsSomething)
{
    start({.assetFolder = ASSET_DIR, .graphics = createOffscreenGraphics()});
    int tried = 0;
    for (const auto& [name, path] : assets().all()) {
        if (path.find("/data/particles/") == std::string::npos)
            continue;
        auto* emitter = stage().add<ParticleEmitter>(0, name);
        emitter->setPosition(canvasCentre);
        bool shown = false;
        for (int frame = 0; frame < 120 && !shown; ++frame) {
            game->tick();
            shown = !game->draw().vertices().empty();
        }
        EXPECT_TRUE(shown) << name;
        emitter->removeFromParent();
        ++tried;
    }
    // Guards against a pass with nothing tested, as when no path matches the folder.
    EXPECT_GT(tried, 0);
}

} // namespace
} // namespace sunny
