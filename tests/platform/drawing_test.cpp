/*
 * Checks what reaches the screen and what it costs to draw it. The fixture writes small pictures
 * of plain colours before it starts the game, and each test then sets up nodes and judges them
 * from one or more sides: the pixels of a photograph, the batches and triangles that the game
 * hands to the renderer, the life of textures seen through weak pointers, or the problems
 * reported. Tests that compare pixels with triangles guard the drawing shortcuts: covered parts,
 * clear borders and empty tiles may be left out, but the picture must stay the same.
 */
#include "platform/action/actions.h"
#include "platform/platform_fixture.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/scene/button_group.h"
#include "platform/scene/label.h"
#include "platform/scene/progress_gauge.h"
#include "platform/sdl/sdl_graphics.h"

namespace sunny {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Point spot{200, 200};

// Centred on the spot at (200, 200), a picture of this side covers 0 to 400 each way, so its
// pixels fall one for one on canvas pixels and can be compared without any scaling.
constexpr int flagSide = 400;

/// Large enough to be cut into bands: opaque blue but for a clear rim, `rim` pixels wide, and a see-through stripe.
std::vector<Pixel> framed()
{
    constexpr int rim = 8;
    std::vector<Pixel> pixels;
    for (int row = 0; row < flagSide; ++row) {
        for (int column = 0; column < flagSide; ++column) {
            // The distance to the nearest edge decides. Column 7 is 7 away and clear, column 8 is
            // inside; at the far end column 391 is 400 - 1 - 391 = 8 away and inside, column 392
            // is clear.
            const bool inside = std::min({row, column, flagSide - 1 - row, flagSide - 1 - column}) >= rim;
            pixels.push_back(!inside ? clearPixel : row == 200 ? Pixel{0, 0, 255, 128} : bluePixel);
        }
    }
    return pixels;
}

/// The area of the list's triangles, or of those that draw this texture with this blend, in design points.
float areaDrawn(const DrawList& list, const std::optional<std::pair<Picture, Blend>>& only = std::nullopt)
{
    float area = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        if (only && (batch.texture != only->first || batch.blend != only->second))
            continue;
        // The vertices are a plain list of triangles, three to each and none shared, so a batch is
        // walked in steps of three from its first vertex.
        for (std::size_t i = batch.first; i < batch.first + batch.count; i += 3) {
            const Point a = list.vertices()[i].position;
            const Point b = list.vertices()[i + 1].position;
            const Point c = list.vertices()[i + 2].position;
            // Half the cross product of two sides. The sign depends on which way round the corners
            // run, hence the absolute value. A 100-point square comes as two triangles of 5000
            // each, 10000 together; areas that overlap are counted once for each triangle.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    return area;
}

// Spares callers the pair: the filter needs texture and blend together, since one picture may be
// drawn partly opaque and partly blended.
float areaDrawn(const DrawList& list, const Picture& texture, Blend blend)
{
    return areaDrawn(list, std::pair{texture, blend});
}

/// Large enough to be cut into bands: a red top half, a green square at the lower left, and nothing else.
std::vector<Pixel> flag()
{
    std::vector<Pixel> pixels;
    for (int row = 0; row < flagSide; ++row) {
        for (int column = 0; column < flagSide; ++column)
            pixels.push_back(row < 200 ? redPixel : row >= 300 && column < 100 ? greenPixel : clearPixel);
    }
    return pixels;
}

// Even, so that half of it is a whole number and the picture's pixels line up with the canvas when
// it is centred on the spot.
constexpr int speckSide = 40;

/// Small enough to be drawn whole: a 10-pixel red square in a clear box, away from its middle.
std::vector<Pixel> speck()
{
    std::vector<Pixel> pixels;
    for (int row = 0; row < speckSide; ++row) {
        for (int column = 0; column < speckSide; ++column)
            pixels.push_back(row >= 5 && row < 15 && column >= 20 && column < 30 ? redPixel : clearPixel);
    }
    return pixels;
}

// Gives each test its own pictures and a running game with graphics. The single-colour pictures
// are 100 points wide, so one centred on the spot covers 150 to 250 each way; the wall is 300 wide
// and can hide several of them.
struct Drawing : PlatformFixture {
    void SetUp() override
    {
        writePicture("red.png", 100, 100, {redPixel});
        writePicture("green.png", 100, 100, {greenPixel});
        writePicture("blue.png", 100, 100, {bluePixel});
        writePicture("wall.png", 300, 300, {bluePixel});
        writePicture("veil.png", 100, 100, {{255, 255, 255, 128}});
        writePicture("quarters.png", 2, 2, {redPixel, greenPixel, bluePixel, whitePixel});
        // Starts with the PNG signature, so it passes for a picture at first sight and fails only
        // when its contents are read.
        writeAsset("broken.png", "\x89PNG\r\n\x1a\n and no more");
        writePicture("flag.png", flagSide, flagSide, flag());
        writePicture("framed.png", flagSide, flagSide, framed());
        writePicture("speck.png", speckSide, speckSide, speck());
        writeAsset("broken.ttf", "no font");
        // Comes last, so that the pictures are in place before the game looks for any of them.
        startWithGraphics();
    }

    // Takes a new photograph at each call, so it shows the stage as it is now, with every change
    // made since the last one.
    static Pixel atSpot() { return pixelAt(photograph(), 200, 200); }

    /// The corners of a 100-point square on the spot, clockwise from the top left, as the initials of their colours.
    static std::string corners()
    {
        const Bitmap picture = photograph();
        std::string initials;
        // The points lie 40 from the spot, 10 inside the square's edges and well away from its
        // middle lines, so smoothing at a border can't change the colour read. Heights count
        // upwards: 240 is the top row.
        for (const auto& [x, y] : {std::pair{160, 240}, {240, 240}, {240, 160}, {160, 160}}) {
            const Pixel pixel = pixelAt(picture, x, y);
            // A blended or unexpected colour becomes a question mark, which shows in the failure
            // message which corner went wrong.
            initials += pixel == redPixel     ? 'r'
                        : pixel == greenPixel ? 'g'
                        : pixel == bluePixel  ? 'b'
                        : pixel == whitePixel ? 'w'
                        : pixel == clearPixel ? '-'
                                              : '?';
        }
        return initials;
    }
};

TEST_F(Drawing, PicturesStandUprightTurnClockwiseAndFlip)
{
    ImageNode* image = stage().addImage("quarters.png", spot);
    // Makes the 2-pixel picture 100 points wide, so each of its pixels fills a quarter of 50
    // points and holds one of the sampled corners.
    image->setScale(50);
    EXPECT_EQ(corners(), "rgwb");
    image->setRotation(90);
    // A quarter turn clockwise brings the lower left blue to the top left and moves each other
    // colour one corner on, so "rgwb" becomes "brgw".
    EXPECT_EQ(corners(), "brgw");
    image->setRotation(0);
    image->setFlippedX(true);
    EXPECT_EQ(corners(), "grbw");
    image->setFlippedY(true);
    EXPECT_EQ(corners(), "wbrg");
}

TEST_F(Drawing, OrderFollowsTheTreeUnlessAGlobalOrderOverridesIt)
{
    ImageNode* red = stage().addImage("red.png", spot);
    // Red's lower left corner is at (150, 150), which puts green's centre at (210, 200) and its
    // right edge at 260. The order of -1 draws it behind its own parent, so it shows only in the
    // strip from 250 to 260.
    ImageNode* behind = red->addImage("green.png", {60, 50}, -1);
    EXPECT_EQ(atSpot(), redPixel);
    EXPECT_EQ(pixelAt(photograph(), 255, 200), greenPixel) << "a child's origin is its parent's bottom left";

    stage().addImage("blue.png", spot);
    EXPECT_EQ(atSpot(), bluePixel);
    // Blue came later at the same order and so lay on top; a higher order among the siblings lifts
    // red over it again.
    red->setDrawOrder(1);
    EXPECT_EQ(atSpot(), redPixel);
    // A global order takes the child out of its place in the tree, in front of both its parent and
    // blue. It still hides with its parent, as the last check shows.
    behind->setGlobalDrawOrder(15);
    EXPECT_EQ(atSpot(), greenPixel);
    red->setVisible(false);
    EXPECT_EQ(atSpot(), bluePixel);
}

TEST_F(Drawing, OpacityCascadesOnlyInButtonGroups)
{
    ImageNode* parent = stage().addImage("red.png", spot);
    // A plain image keeps its opacity to itself: the child below is drawn in full although its
    // parent is quite transparent.
    parent->setOpacity(0);
    ImageNode* child = parent->addImage("veil.png", {50, 50});
    child->setTint({255, 128, 0});
    // The photograph holds premultiplied colours: tint (255, 128, 0) at alpha 128 gives 255 * 128
    // / 255 = 128 and 128 * 128 / 255 = 64.
    EXPECT_THAT(atSpot(), IsColor(128, 64, 0, 128));
    parent->removeFromParent();

    auto* group = stage().add<ButtonGroup>(0, spot);
    group->addButton("green.png", {0, 0}, {});
    // 51 is a fifth of 255. The button has no opacity set of its own, so the dimmed green can only
    // come from its group.
    group->setOpacity(51);
    EXPECT_THAT(atSpot(), IsColor(0, 51, 0, 51));
}

TEST_F(Drawing, ABoundingBoxFollowsTheTransformAndThePictureButNotVisibility)
{
    auto* image = stage().add<ImageNode>();
    image->run(frames({"quarters.png", "red.png"}, 0.1f));
    // Hidden before any time passes, so the run below also shows that actions go on, and the box
    // follows them, while a node can't be seen.
    image->setVisible(false);
    image->setPosition(spot);
    image->setAnchor({0, 0});
    image->setScale({2, 1});
    image->setRotation(90);
    runFor(1);
    // The animation has ended on the 100-point red picture, 200 by 100 once scaled. A clockwise
    // quarter turn about its lower left corner at (200, 200) points the width downwards: x from
    // 200 to 300, y from 0 to 200.
    EXPECT_THAT(image->boundingBox(), IsBox(200, 0, 100, 200));
    // Changes what is drawn but not the size: the box stays as it was although this picture is
    // only 2 pixels wide.
    image->setTextureOnly("quarters.png");
    EXPECT_THAT(image->boundingBox(), IsBox(200, 0, 100, 200));

    // Shrinks the box to the single point at the spot. That contains nothing, but it still touches
    // the lower left corner of a red picture covering 200 to 300.
    image->setScale(0);
    EXPECT_FALSE(image->contains(spot));
    EXPECT_TRUE(image->overlaps(stage().addImage("red.png", spot + Point{50, 50}))) << "edges count";
}

TEST_F(Drawing, AFramePassedAndLetGoLendsItsTextureAndIsDecodedAgainWhenDrawn)
{
    ImageNode* book = stage().addImage("red.png", spot);
    book->run(frames({"red.png", "blue.png", "green.png"}, 0.1f, PassedFrames::LetGo));
    EXPECT_EQ(atSpot(), redPixel);
    runFor(0.1);
    EXPECT_EQ(atSpot(), bluePixel);
    runFor(0.1);
    EXPECT_EQ(atSpot(), greenPixel) << "drawn into the texture that blue let go";
    // Going back to a picture that was let go must decode it again; if its texture were taken as
    // still valid, another frame's colours would show here.
    book->setPicture("red.png");
    EXPECT_EQ(atSpot(), redPixel);
    book->setPicture("blue.png");
    EXPECT_EQ(atSpot(), bluePixel);
}

TEST_F(Drawing, GaugesShowTheirShareFromTheirOwnSide)
{
    // The corners read clockwise from the top left. The round fills start at the top middle, so
    // three quarters clockwise cover all but the top left corner, and one quarter anticlockwise
    // covers just that one.
    const std::tuple<Fill, float, const char*> cases[] = {
        {Fill::Rightwards, 50, "r--r"}, {Fill::Upwards, 50, "--rr"},       {Fill::Downwards, 50, "rr--"},
        {Fill::Clockwise, 75, "-rrr"},  {Fill::Anticlockwise, 25, "r---"}, {Fill::Clockwise, 100, "rrrr"}};
    for (const auto& [direction, percentage, expected] : cases) {
        auto* gauge = stage().add<ProgressGauge>(0, "red.png", direction);
        gauge->setPosition(spot);
        gauge->run(fillTo(percentage, 0.1f));
        runFor(0.1);
        EXPECT_EQ(corners(), expected);
        gauge->removeFromParent();
    }
}

TEST_F(Drawing, ACanvasKeepsWhatIsPaintedWithEachBlendAndSavesIt)
{
    auto* canvas = stage().add<OffscreenCanvas>();
    // The brush lives only inside this call, so what shows afterwards is held by the canvas and
    // not by a node. Each dab lands on what the earlier ones left, which makes the order of the
    // calls below part of the expected colours.
    const auto dab = [canvas](const char* picture, Blend blend) {
        ImageNode brush(picture);
        brush.setPosition(spot);
        brush.setBlend(blend);
        canvas->paint(brush);
        return atSpot();
    };
    EXPECT_EQ(dab("red.png", Blend::Normal), redPixel);
    EXPECT_THAT(dab("green.png", Blend::Screen), IsColor(255, 255, 0, 255));
    // The veil adds a premultiplied 128 to each colour and keeps 127/255 of what was there: 255
    // stays 255, and the blue that was 0 becomes 128.
    EXPECT_THAT(dab("veil.png", Blend::Normal), IsColor(255, 255, 128, 255));
    // Erasing adds no colour and scales everything, alpha included, by 127/255: 255 becomes 127
    // and 128 becomes 64.
    EXPECT_THAT(dab("veil.png", Blend::Erase), IsColor(127, 127, 64, 127));
    EXPECT_EQ(dab("blue.png", Blend::Normal), bluePixel);

    ASSERT_TRUE(canvas->savePng(folder / "saved.png"));
    EXPECT_EQ(pixelAt(graphics().loadImage(folder / "saved.png").value(), 200, 200), bluePixel);
    EXPECT_FALSE(canvas->savePng(folder / "no folder/saved.png"));
}

TEST_F(Drawing, ACanvasDrawsOnlyTheTilesThatWerePaintedAndLooksTheSame)
{
    auto* canvas = stage().add<OffscreenCanvas>();
    EXPECT_TRUE(game->draw().vertices().empty());
    const auto paint = [canvas](const char* picture, Point at) {
        ImageNode brush(picture);
        brush.setPosition(at);
        canvas->paint(brush);
    };
    // Red covers x 91 to 191 and y 850 to 950. That is two columns and two rows of tiles, and one
    // more column because its edge is a point short of 192.
    paint("red.png", {141, 900}); // a point short of a tile on the right, where smoothing may spread into the next
    // Green covers x 550 to 650 and y 50 to 150, which touches three columns and three rows.
    paint("green.png", {600, 100});
    EXPECT_EQ(areaDrawn(game->draw()), (3 * 2 + 3 * 3) * 64 * 64) << "tiles of 64 points";
    // The tiles left out were empty, so the stage must match the canvas's own contents pixel for
    // pixel.
    EXPECT_TRUE(photograph().pixels == canvas->readBack().pixels);
}

TEST_F(Drawing, AFadeGoesThroughBlackToTheNewScene)
{
    stage().addImage("red.png", spot);
    const auto greenScene = [] {
        auto scene = std::make_unique<Scene>();
        scene->addImage("green.png", spot);
        return scene;
    };
    scenes().replace(greenScene, plainFade(1));
    // A quarter of the way in time is half way to black: the first half of the fade darkens the
    // old scene and the second half brightens the new one. At 0.75 the new scene is therefore half
    // bright.
    runFor(0.25);
    EXPECT_THAT(atSpot(), IsColor(128, 0, 0, 255));
    runFor(0.5);
    EXPECT_THAT(atSpot(), IsColor(0, 128, 0, 255));
}

TEST_F(Drawing, BatchesByTextureAndSkipsWhatCannotBeSeen)
{
    stage().addImage("red.png", spot);
    stage().addImage("veil.png", spot);
    stage().addImage("green.png", offStage);
    stage().addImage("green.png", spot)->setOpacity(0);
    stage().addImage("green.png", spot)->setScale(0);
    stage().addImage("veil.png", spot);
    // The green pictures are off the stage, transparent or without size. As none of them is drawn,
    // the two veils follow each other and share a batch.
    const auto& batches = game->draw().batches();
    ASSERT_EQ(batches.size(), 2U);
    EXPECT_EQ(batches[0].blend, Blend::Opaque);
    // Two pictures of two triangles each, three vertices to a triangle.
    EXPECT_EQ(batches[1].count, 12U);
}

TEST_F(Drawing, WhatAnOpaquePictureInFrontWhollyCoversIsLeftOutAndTheStageLooksTheSame)
{
    // Draws the scenes into a bare list, without going through the game's own draw, and paints
    // that on a canvas. This is the reference against which the shortened drawing is held.
    const auto drawnWhole = [] {
        DrawList list;
        scenes().draw(list);
        OffscreenCanvas film;
        film.paint(list);
        return film.readBack();
    };
    stage().addImage("red.png", {400, 400}); // wholly behind the wall, as is the veil
    stage().addImage("veil.png", {400, 400});
    stage().addImage("green.png", {530, 400}); // half behind it
    stage().addImage("wall.png", {400, 400});
    stage().addImage("red.png", {400, 800});
    stage().addImage("wall.png", {400, 800})->setRotation(30); // turned, so it hides nothing
    stage().addImage("veil.png", {400, 400});

    const DrawList& list = game->draw();
    // Batches are compared by the texture's address, and the cache hands out the same texture for
    // a name while a node shows it.
    std::vector<std::pair<Texture*, Blend>> batches;
    for (const DrawList::Batch& batch : list.batches())
        batches.emplace_back(batch.texture.get(), batch.blend);
    const auto picture = [](std::string_view name) { return pictures().get(name).get(); };
    // From back to front: the first red and the veil behind the upright wall are gone, while the
    // red behind the turned wall stays. The last veil lies in front and is drawn with blending.
    EXPECT_THAT(batches,
                ElementsAre(std::pair{picture("green.png"), Blend::Opaque},
                            std::pair{picture("wall.png"), Blend::Opaque}, std::pair{picture("red.png"), Blend::Opaque},
                            std::pair{picture("wall.png"), Blend::Opaque},
                            std::pair{picture("veil.png"), Blend::Normal}));
    // Green reaches from 480 to 580 and the wall ends at 550, so a strip 30 wide and 100 high is
    // left.
    EXPECT_NEAR(areaDrawn(list, pictures().get("green.png"), Blend::Opaque), 30 * 100, 1)
        << "only what the wall leaves";
    EXPECT_TRUE(drawnWhole().pixels == photograph().pixels) << "what is left out changes no pixel";
}

TEST_F(Drawing, APictureBehindSeveralIsCutToWhatTheyLeaveButNoSliverIsCutOff)
{
    stage().addImage("wall.png", {400, 400}); // from 250 to 550 each way
    stage().addImage("red.png", {300, 400});  // over its left side
    stage().addImage("red.png", {500, 400});  // and its right
    const Picture wall = pictures().get("wall.png");
    // Both red squares lie wholly on the wall, so the wall loses twice 100 * 100 of its 90000 and
    // 70000 remain.
    EXPECT_NEAR(areaDrawn(game->draw(), wall, Blend::Opaque), 300 * 300 - 2 * 100 * 100, 1);

    // Covers 251 to 551 in height, leaving a strip of the wall 300 wide and one point high. The
    // wall's area stays at 70000, so this cover cuts nothing off it, though it does hide both red
    // squares whole.
    stage().addImage("blue.png", {400, 401})->setScale(3); // all but the wall's lowest point
    EXPECT_NEAR(areaDrawn(game->draw(), wall, Blend::Opaque), 300 * 300 - 2 * 100 * 100, 1)
        << "it would leave a sliver";
    EXPECT_EQ(areaDrawn(game->draw(), pictures().get("red.png"), Blend::Opaque), 0);
}

TEST_F(Drawing, TheOpaqueMiddleOfALargePictureIsDrawnApartOnlyWhereItStandsUpright)
{
    ImageNode* image = stage().addImage("framed.png", spot);
    const Picture picture = pictures().get("framed.png");
    const std::vector<Pixel> source = framed();
    const Bitmap shot = photograph();
    // Wrong pixels are counted and checked once, so a fault gives one message rather than up to
    // 160000.
    int wrong = 0;
    for (int i = 0; i < flagSide * flagSide; ++i) {
        // The source has plain colours and the photograph premultiplied ones: the stripe's blue of
        // 255 at alpha 128 is expected as 128.
        const Pixel expected = premultiplied({source[i].red, source[i].green, source[i].blue}, source[i].alpha);
        // The source runs from the top row down and the canvas from the bottom up, so index 0 is
        // found at (0, 399) and index 400 at (0, 398).
        wrong += pixelAt(shot, i % flagSide, flagSide - 1 - i / flagSide) != expected;
    }
    EXPECT_EQ(wrong, 0);
    // Opaque in whole blocks of 16 columns, less a block on each side for smoothing: columns 32 to 368, and the rows of
    // the bands that are opaque there, 64 to 192 and 256 to 384; the stripe's band is not.
    EXPECT_NEAR(areaDrawn(game->draw(), picture, Blend::Opaque), (368 - 32) * (128 + 128), 1);

    image->setRotation(30);
    EXPECT_EQ(areaDrawn(game->draw(), picture, Blend::Opaque), 0) << "seams would show where a picture is turned";
}

TEST_F(Drawing, ALargePictureIsDrawnInBandsWithNoPixelLostOrMoved)
{
    ImageNode* image = stage().addImage("flag.png", spot);
    const std::vector<Pixel> source = flag();
    for (const bool flipped : {false, true}) {
        image->setFlippedX(flipped);
        image->setFlippedY(flipped);
        const Bitmap picture = photograph();
        int wrong = 0;
        for (int i = 0; i < flagSide * flagSide; ++i) {
            // Flipping both ways at once is the same as reading the pixels backwards: the top left
            // place then shows the last pixel, number 159999.
            const Pixel expected = source[flipped ? source.size() - 1 - i : i];
            wrong += pixelAt(picture, i % flagSide, flagSide - 1 - i / flagSide) != expected;
        }
        EXPECT_EQ(wrong, 0) << "flipped: " << flipped;
    }
    EXPECT_EQ(game->draw().batches().front().blend, Blend::Opaque);
}

TEST_F(Drawing, ASmallPictureIsDrawnAsItsInkAndTheClearPixelsAroundIt)
{
    constexpr int side = speckSide;
    const std::vector<Pixel> source = speck();
    ImageNode* image = stage().addImage("speck.png", spot);
    const Picture picture = pictures().get("speck.png");
    const Bitmap shot = photograph();
    int wrong = 0;
    for (int i = 0; i < side * side; ++i) {
        // The 40-pixel picture covers 180 to 220 each way. Index 0 lies at (180, 219), and the
        // first red pixel, row 5 and column 20, at (200, 214).
        const Point at =
            spot + Point{static_cast<float>(i % side) - side / 2, side / 2 - 1 - static_cast<float>(i / side)};
        wrong += pixelAt(shot, static_cast<int>(at.x), static_cast<int>(at.y)) != source[i];
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_NEAR(areaDrawn(game->draw(), picture, Blend::Normal), 12 * 12, 1) << "the ink and one pixel around it";

    image->setRotation(30);
    image->setScale(3);
    // Scaling by 3 makes the area 9 times as large, and turning leaves it alone. Unlike the opaque
    // middle of a large picture, the trimmed shape is kept when the picture is turned.
    EXPECT_NEAR(areaDrawn(game->draw(), picture, Blend::Normal), 9 * 12 * 12, 1);
}

TEST_F(Drawing, APictureThatIsCutShortIsReportedWhenFirstDrawn)
{
    // A PNG's signature and header chunk take 33 bytes, so 40 keep the picture's size readable and
    // lose its pixels. The damage therefore shows only when the pixels are needed.
    writeAsset("red.png", readAsset("red.png")->substr(0, 40));
    stage().addImage("red.png", spot);
    EXPECT_EQ(atSpot(), clearPixel);
    // Drawn a second time to show that the failure is remembered: the list of problems below holds
    // one entry, not two.
    EXPECT_EQ(atSpot(), clearPixel);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("red.png")));
}

TEST_F(Drawing, TheCacheDropsOnlyWhatNoNodeShows)
{
    stage().addImage("red.png", spot);
    // The node still holds its texture, so clearing the cache must not take the picture off the
    // stage.
    pictures().clear();
    EXPECT_EQ(atSpot(), redPixel);

    // The budget is counted in bytes of pixels, here exactly two pictures of 100 by 100.
    PictureCache roomForTwo(std::size_t{2} * 100 * 100 * sizeof(Pixel));
    const Picture inUse = roomForTwo.get("red.png");
    // A weak pointer watches the texture without keeping it alive. A shared one would count as a
    // user and stop the cache from dropping it.
    const std::weak_ptr<Texture> unused = roomForTwo.get("green.png");
    EXPECT_FALSE(unused.expired());
    // The third picture goes over the budget. Red is older but still held above, so green has to
    // go.
    roomForTwo.get("blue.png");
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(roomForTwo.get("red.png"), inUse);

    // A new screen lets go of what only the cache holds, however much room there is, and keeps what is on show.
    const Picture shown = pictures().get("red.png");
    const std::weak_ptr<Texture> shownBefore = pictures().get("green.png");
    // No frame runs between this call and the check, so the cache is trimmed by the call itself,
    // not when the new scene takes the stage.
    scenes().replace([] { return std::make_unique<Scene>(); });
    EXPECT_TRUE(shownBefore.expired());
    EXPECT_EQ(pictures().get("red.png"), shown);
}

TEST_F(Drawing, AKeptPictureOutlastsBudgetScreensAndClearing)
{
    PictureCache roomForOne(std::size_t{100} * 100 * sizeof(Pixel));
    // Kept by name in the cache, so the texture survives without any user: the test holds only
    // weak pointers.
    roomForOne.keep("red.png");
    const std::weak_ptr<Texture> kept = roomForOne.get("red.png");
    const std::weak_ptr<Texture> other = roomForOne.get("green.png");
    roomForOne.get("blue.png");
    roomForOne.dropUnused();
    EXPECT_TRUE(other.expired());
    roomForOne.clear();
    EXPECT_FALSE(kept.expired());
    // The same texture, not a second one read from the file after clearing.
    EXPECT_EQ(roomForOne.get("red.png"), kept.lock());

    pictures().keep("green.png");
    const std::weak_ptr<Texture> keptHere = pictures().get("green.png");
    scenes().replace([] { return std::make_unique<Scene>(); });
    pictures().clear();
    EXPECT_EQ(pictures().get("green.png"), keptHere.lock());
}

TEST_F(Drawing, BadPicturesAndFontsAreReportedOnceAndDrawNothing)
{
    // The second round follows a clearing of the cache, so the files may be tried again, yet each
    // must be reported just once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        pictures().keep("broken.png");
        pictures().keep("absent.png");
        stage().addImage("broken.png", spot);
        stage().addImage("absent.png", spot);
        stage().add<Label>(0, "Hello", "broken.ttf", 40)->setPosition(spot);
        pictures().clear();
    }
    EXPECT_TRUE(game->draw().vertices().empty());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("broken.png"), HasSubstr("absent.png"), HasSubstr("broken.ttf")));
}

using Labels = PlatformFixture;

TEST_F(Labels, AnUnknownSystemFontFallsBackToAShippedOne)
{
    // Uses the game's own assets instead of the fixture's pictures, because the fallback font has
    // to come from there.
    start({.assetFolder = ASSET_DIR, .graphics = createOffscreenGraphics()});
    auto* label = stage().add<Label>(0, "Hello", systemFont("No Such Sans"), 60);
    label->setPosition(spot);
    label->setTint({255, 0, 0});
    // Counts only fully covered pixels, as those on the smoothed edges of letters have other
    // values. The bound is loose, since the exact number depends on the font.
    EXPECT_GT(std::ranges::count(photograph().pixels, redPixel), 500);

    const float narrow = label->width();
    // A new text must be measured again: the longer one has to widen the same label.
    label->setText("Hello, hello");
    EXPECT_GT(label->width(), 1.5f * narrow);
}

} // namespace
} // namespace sunny
