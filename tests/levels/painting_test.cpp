// Paints with real gestures, and reads the two canvases back.
#include "game_fixture.h"
#include "levels/creative/painting/design_portrait.h"
#include "levels/creative/painting/paint_selection.h"
#include "platform/platform_fixture.h"

#include <set>

namespace sunny {
namespace {

// The pixel that fully opaque paint of this colour leaves on a canvas, for exact comparison.
Pixel solid(Color color)
{
    return premultiplied(color, 255);
}

class Painting : public GameTest {
protected:
    Painting()
    {
        Selected_Image = 1;
        screen = open<Design_Portrait>();
    }

    void openPens() { play("tap 127 137\nwait 0.6"); }
    // Tabs stand 109 apart in the order of the enum's values: value 2 is tapped at x = 152 + 218 =
    // 370.
    void chooseTab(Pen pen) { game.tap({152 + 109 * static_cast<int>(pen), 832}); }
    void closePens() { play("tap 680 900\nwait 0.6"); }
    // Leaves the panel closed: picking a colour closes it, and the last wait covers that. Rainbow
    // has a single button in the middle, so its colour number is ignored.
    void choose(Pen pen, int colour)
    {
        openPens();
        chooseTab(pen);
        game.tap(pen == Pen::Rainbow ? canvasCentre : gridPlace(colour, 671));
        game.wait(0.6);
    }
    /// A level line from x 200 to 500, in a single move.
    void flick(int y) { play(named("down 200 {0}\nmove 500 {0}\nup", y)); }

    // Test coordinates count y upwards, bitmap rows count downwards, so y 0 reads the last row.
    static Pixel at(const Bitmap& bitmap, int x, int y) { return bitmap.at(x, bitmap.height - 1 - y); }
    Pixel upper(int x, int y) const { return at(screen->painting().upper->readBack(), x, y); }
    Pixel lower(int x, int y) const { return at(screen->painting().lower->readBack(), x, y); }
    /// How thick the upper canvas's paint is in the middle of a flick.
    int thickness(int y) const
    {
        const Bitmap paint = screen->painting().upper->readBack();
        int rows = 0;
        // Counts the painted rows in column 350 within 60 of y. Other paint in that column within
        // the range would be counted too, so strokes to be measured must lie well apart.
        for (int row = y - 60; row <= y + 60; ++row)
            rows += at(paint, 350, row).alpha > 127 ? 1 : 0;
        return rows;
    }

    Design_Portrait* screen = nullptr;
};

TEST_F(Painting, AFastStrokeHasNoGapsAndIsBlackUntilAColourIsPicked)
{
    flick(600);
    const Bitmap paint = screen->painting().upper->readBack();
    for (int x = 200; x <= 500; ++x)
        ASSERT_EQ(at(paint, x, 600), solid(black)) << x;
    EXPECT_EQ(at(paint, 520, 600), clearPixel);
    EXPECT_EQ(lower(350, 600), clearPixel);

    // The first dab is white here, while a stroke is black. White at 301 therefore shows that the
    // tiny moves laid no line over it.
    play("down 300 400\nmove 301 400\nmove 302 400\nup");
    EXPECT_EQ(upper(301, 400), whitePixel) << "moves of a point draw nothing over the first dab";
}

TEST_F(Painting, EachPenHasItsCoreAndItsRim)
{
    struct Case {
        Pen pen;
        int colour;
        Pixel core;
        Pixel rim;
    };
    const Case cases[] = {{Pen::Pencil, 9, redPixel, clearPixel},
                          {Pen::Highlighter, 6, whitePixel, {0, 174, 255, 255}},
                          {Pen::Chalk, 20, {255, 84, 0, 255}, clearPixel},
                          {Pen::TwoColour, 2, {12, 0, 255, 255}, {217, 86, 5, 255}}};
    // The increment comes before each flick, so the four strokes lie at 500, 600, 700 and 800 and
    // do not touch.
    for (int y = 400; const auto& [pen, colour, core, rim] : cases) {
        SCOPED_TRACE(colour);
        choose(pen, colour);
        flick(y += 100);
        EXPECT_EQ(upper(350, y), core);
        // Sixteen away from the middle is past the core but within the rim, which is on the lower
        // canvas. Pens without a rim leave both clear.
        EXPECT_EQ(upper(350, y + 16), clearPixel);
        EXPECT_EQ(lower(350, y + 16), rim);
    }
}

TEST_F(Painting, ChalkLeavesOutAboutHalfItsDabs)
{
    // Where the soft edges of the dabs only just reach, the paint is as dense as the dabs are many.
    const auto edgeDensity = [this](Pen pen, int y) {
        choose(pen, 9);
        flick(y);
        const Bitmap paint = screen->painting().upper->readBack();
        // Overlapping dabs multiply what still shows through, so its logarithm adds up dab by dab:
        // two dabs of one half leave a quarter, and -log(1/4) is twice -log(1/2). Dividing by 256
        // keeps the logarithm finite at alpha 255.
        double density = 0;
        for (int x = 220; x < 480; ++x)
            density -= std::log(1 - at(paint, x, y + 10).alpha / 256.0);
        return density;
    };
    const double pencil = edgeDensity(Pen::Pencil, 500);
    EXPECT_NEAR(edgeDensity(Pen::Chalk, 600) / pencil, 0.5, 0.15);
}

TEST_F(Painting, ATabChangesThePenButNotTheLinesColours)
{
    choose(Pen::Pencil, 9);
    openPens();
    // Only the tab is tapped, no colour. The stroke gains a rim, but keeps the red core picked
    // before and a rim that is still black.
    chooseTab(Pen::TwoColour);
    closePens();
    flick(600);
    EXPECT_EQ(upper(350, 600), redPixel);
    EXPECT_EQ(lower(350, 616), solid(black));
}

TEST_F(Painting, TheRainbowChangesAtMostFiveTimesASecondAndWraps)
{
    choose(Pen::Rainbow, 0);
    game.drag({40, 600}, {730, 600}, 2);
    const Bitmap paint = screen->painting().upper->readBack();
    std::set<std::array<int, 3>> colours;
    for (int x = 60; x < 700; ++x) {
        // A pixel counts only if the one three to the right is equal, which leaves out most blends
        // where two colours meet.
        if (const Pixel pixel = at(paint, x, 600); pixel == at(paint, x + 3, 600))
            colours.insert({pixel.red, pixel.green, pixel.blue});
    }
    EXPECT_GE(colours.size(), 3U);
    // The drag lasts 2 s, and 2 × 5 changes make the limit of 10.
    EXPECT_LE(colours.size(), 10U);
    EXPECT_EQ(nextRainbowColour({0, 0, 255}, 1), (Color{255, 0, 0}));
    EXPECT_EQ(nextRainbowColour({255, 0, 0}, 6), (Color{255, 255, 0}));
}

TEST_F(Painting, TheSliderSizesTheBrushWithAJumpAndOnlyWhileItIsShown)
{
    // The panel is closed, so this drag over the slider's place must leave the size alone: 0.36 ×
    // 60 = 21.6.
    play("drag 227 210 400 210");
    flick(400);
    const int thin = thickness(400);
    EXPECT_NEAR(thin, 0.36 * 60, 2);

    openPens();
    // The same drag works once the panel is open. The expected thicknesses here and below are 0.74
    // × 60 = 44.4 and 1.04 × 60 = 62.4.
    play("drag 227 210 449 210");
    closePens();
    flick(550);
    EXPECT_NEAR(thickness(550), 0.74 * 60, 2);

    openPens();
    play("down 449 210\nmove 451 210\nmove 600 210\nup");
    closePens();
    flick(700);
    EXPECT_NEAR(thickness(700), 1.04 * 60, 2);
}

TEST_F(Painting, AStickerIsStampedWhereTheFingerLandsAndNeverDragged)
{
    // The drag starts at 300 and ends at 600. The sticker must be at the start, with nothing
    // halfway or at the end.
    play("tap 393 137\nwait 0.6\ntap \"Paint_Stickers2.png\"\nwait 0.6\ndrag 300 600 600 600");
    const Pixel heart = upper(300, 580);
    EXPECT_EQ(heart.alpha, 255);
    EXPECT_GT(heart.blue, heart.green) << "the pink heart, not the yellow star";
    EXPECT_EQ(upper(450, 600), clearPixel);
    EXPECT_EQ(upper(600, 600), clearPixel);
}

TEST_F(Painting, TheEraserCutsARoundTrackThroughCoresRimsAndStickers)
{
    choose(Pen::TwoColour, 9);
    flick(600);
    play("tap 393 137\nwait 0.6\ntap 680 900\nwait 1.1\ntap 350 400");
    // Makes sure the sticker landed; otherwise the clear pixels below would prove nothing about
    // the eraser.
    ASSERT_EQ(upper(350, 400).alpha, 255);

    // The drag runs down column 350, across both the sticker at 400 and the line at 600. The tap
    // then tests a single dab on the same line.
    play("tap 659 137\ndrag 350 700 350 300\ntap 450 600");
    for (const auto& [x, y] : {std::pair{350, 600}, {350, 400}, {450, 600}}) {
        EXPECT_EQ(upper(x, y), clearPixel) << x << ' ' << y;
        EXPECT_EQ(lower(x, y), clearPixel) << x << ' ' << y;
    }
    for (int x = 444; x <= 456; ++x)
        EXPECT_EQ(upper(x, 603), clearPixel) << "a tap leaves no speck at " << x;
    // Lies 50 from both the erased column and the tap, so the line must survive there.
    EXPECT_EQ(upper(400, 600), redPixel);
    // This point is 10 across and 10 up from the tap, about 14 away: outside the round brush,
    // though a square one reaching 10 each way would cover it.
    EXPECT_EQ(lower(460, 610), solid(palette[9].paired)) << "the corner of a square brush would be here";
}

TEST_F(Painting, EveryColourButtonShowsItsEntry)
{
    openPens();
    for (const Pen pen : {Pen::Pencil, Pen::Highlighter, Pen::Chalk, Pen::TwoColour}) {
        chooseTab(pen);
        const Bitmap shot = game.screenshot();
        for (int colour = 1; colour <= colourCount; ++colour) {
            SCOPED_TRACE(named("pen {}, colour {}", static_cast<int>(pen), colour));
            const Point place = gridPlace(colour, 671);
            // The screenshot is stretched 1.25 times in height but not in width, so a y of 400 is
            // read at 500. The small offsets move the reading onto the barrel.
            const Pixel barrel = at(shot, static_cast<int>(place.x) + 2, static_cast<int>(place.y * 1.25f) + 3);
            const Color main = palette[colour].main;
            EXPECT_THAT(barrel, IsColor(main.red, main.green, main.blue, 255));
        }
    }
}

TEST_F(Painting, AnOpenPanelDoesNotOutliveTheScreen)
{
    openPens();
    // Without this, the last check would also pass for a panel that never opened.
    ASSERT_TRUE(ispaintviewopen);
    open<BareLevel>();
    EXPECT_FALSE(ispaintviewopen);
}

} // namespace
} // namespace sunny
