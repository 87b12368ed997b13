/*
 * Reports banner sizes as the host does, in text, and checks the scaling that follows. The number
 * is read at once, but the scene changes only when frames run.
 */
#include "bridge/demo_class.h"
#include "bridge/host_callbacks.h"
#include "platform/platform_fixture.h"

namespace sunny {
namespace {

using testing::ElementsAre;

using Banner = PlatformFixture;

TEST_F(Banner, SquashesTheSceneTowardsItsTopFromTheNextFrame)
{
    start();
    onBannerResized(java(), "99");
    runFrames(1);
    EXPECT_EQ(stage().anchor(), Point(0.5, 1));
    EXPECT_FALSE(stage().isBusy());
    EXPECT_EQ(demoClass::GetAdScaleRatio(), 0) << "nothing is stored for no change";

    // The scale is the number plus one, in hundredths: "79" gives 0.8, and "99" above gave 1. Half
    // of the change is done after 0.25 s, at 0.9. The final height is 1024 * 0.8 = 819.2, and the
    // fixed top leaves 204.8 free below.
    onBannerResized(java(), "79");
    EXPECT_FALSE(stage().isBusy()) << "the host's thread must not touch a node";
    runFor(0.25);
    EXPECT_THAT(stage().scale(), IsAt(1, 0.9f));
    runFor(0.25);
    EXPECT_THAT(stage().boundingBox(), IsBox(0, 204.8f, 768, 819.2f));
    EXPECT_EQ(SettingsStore(folder / "settings.json").getFloat("Scale_Ratio"), 0.8f);

    onBannerResized(java(), "79");
    runFrames(1);
    EXPECT_FALSE(stage().isBusy());
    EXPECT_THAT(hostCalls, testing::IsEmpty());
}

TEST_F(Banner, BeforeTheFirstSceneTheHostIsToldAndNothingIsScaled)
{
    startEmpty();
    onBannerResized(java(), "79");
    EXPECT_THAT(hostCalls, ElementsAre("taskbarRemoveCallback()"));
    EXPECT_EQ(ScalePixels, 80);
    scenes().replace(std::make_unique<Scene>);
    runFor(1);
    EXPECT_EQ(stage().scale(), Point(1, 1));
}

TEST_F(Banner, ReadsTheLeadingNumberOfAnyText)
{
    start();
    // Each expected value is the leading whole number plus one, and text without a number counts
    // as 0. The last two show that the sum does not wrap at 32 bits and that a longer number stops
    // at the 64-bit limit.
    for (const auto& [text, expected] : {std::pair{"", 1.f},
                                         {"tall", 1.f},
                                         {" +84.9 percent", 85.f},
                                         {"-11", -10.f},
                                         {"2147483647", 2147483648.f},
                                         {"99999999999999999999999", 0x1p63f}}) {
        onBannerResized(java(), text);
        EXPECT_EQ(ScalePixels, expected) << text;
        runFrames(2);
    }
}

} // namespace
} // namespace sunny
