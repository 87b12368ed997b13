/*
 * Runs the picture exporter on small SVG sheets in a temporary folder and reads back the PNG files
 * it writes. A test writes sheets below art, calls run or refresh, and compares single pixels or
 * reported problems; sheets in art/bath give pictures in out/bath. Sheets are read anew on each
 * call, while the pictures in out stay between runs, which is what lets a test see what is redrawn
 * or removed.
 */
#include "picture_exporter/export.h"
#include "picture_exporter/image.h"
#include "picture_exporter/refresh.h"
#include "picture_exporter/review.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <random>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The font library keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer finds this function by its C name and leaves out leaks whose stack matches the
    // returned pattern.
    return "leak:libfontconfig";
}

namespace art {
namespace {

// Cairo's 32-bit pixels hold alpha in the top byte, then red, green and blue. Colours are
// multiplied by alpha, which changes nothing for these opaque ones.
constexpr std::uint32_t clear = 0;
constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t green = 0xff00ff00;
constexpr std::uint32_t blue = 0xff0000ff;

std::uint32_t pixelOf(cairo_surface_t* surface, std::ptrdiff_t x, std::ptrdiff_t y)
{
    std::uint32_t pixel = 0;
    // A row may be padded, so rows are stepped by the stride in bytes, not by the width. The point
    // must lie inside the picture, as nothing here checks it.
    std::memcpy(&pixel, cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + x * 4, 4);
    return pixel;
}

// A gradient with a single stop fills with one flat colour, so a test can tell by one pixel which
// definition a reference reached.
std::string paint(std::string_view id, std::string_view colour)
{
    return fmt::format(R"(<linearGradient id="{}"><stop stop-color="{}"/></linearGradient>)", id, colour);
}

/// A picture of 10 by 10 in one fill.
std::string swatch(std::string_view name, std::string_view fill)
{
    // A data-box gives the centre, then the width and height, so "5 5 10 10" spans 0 to 10 both
    // ways.
    return fmt::format(R"(<g data-picture="{}" data-box="5 5 10 10"><rect width="10" height="10" fill="{}"/></g>)",
                       name, fill);
}

class PictureExporter : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(root); }

    // Writes a whole sheet at a path below art, replacing what an earlier call put there.
    void sheet(const fs::path& path, std::string_view definitions, std::string_view drawing = "") const
    {
        fs::create_directories(art / path.parent_path());
        writeFile(
            art / path,
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><defs>{}</defs>{}</svg>)",
                        definitions, drawing));
    }

    // Naming no folders exports them all; otherwise the others are left as they are.
    ExportReport run(std::set<std::string> folders = {}) const
    {
        return exportPictures(Library(art), {out, std::move(folders), 2});
    }

    // Tells whether the sheet had to be changed.
    bool refresh(const fs::path& path) const
    {
        const Library library(art);
        return refreshSheet(library, library.sheetAt(art / path));
    }

    auto open(const fs::path& file) const
    {
        return std::shared_ptr<cairo_surface_t>(cairo_image_surface_create_from_png((out / file).c_str()),
                                                cairo_surface_destroy);
    }

    std::uint32_t pixel(const fs::path& file, int x = 5, int y = 5) const
    {
        // Cairo gives back a surface in an error state for a missing file, not null, so the file
        // is looked for first and its absence fails the test by name.
        return fs::exists(out / file) ? pixelOf(open(file).get(), x, y) : throw Error("no {}", file.string());
    }

    // The random part keeps runs at the same time apart. The two paths below are built from root,
    // so it has to be declared before them.
    const fs::path root = fs::temp_directory_path() / fmt::format("picture-exporter-{}", std::random_device{}());
    const fs::path art = root / "art";
    const fs::path out = root / "out";
};

TEST_F(PictureExporter, CutsOutTheBoxSqueezedWithInheritedPaintAndWithoutTheArrangement)
{
    // The box spans x 90 to 110 and y 25 to 75, with red in its upper left quarter. Stretch 1.25
    // makes the file 50 / 1.25 = 40 high and the red 10 by 20. The fill and the stretch come down
    // from the outer group, but its scale and hiding do not, nor does the picture's own
    // translation.
    sheet("bath/tub.svg", "", R"svg(
        <rect width="500" height="500" fill="#00f"/>
        <g transform="scale(3)" style="display:none;fill:#f00" data-stretch="1.25">
          <g data-picture="soap bar .png" data-box="100 50 20 50" transform="translate(70 70)" visibility="hidden">
            <rect x="90" y="25" width="10" height="25"/>
          </g>
        </g>)svg");
    ASSERT_THAT(run().problems, IsEmpty());

    const fs::path soap = "bath/soap bar .png";
    EXPECT_EQ(cairo_image_surface_get_width(open(soap).get()), 20);
    EXPECT_EQ(cairo_image_surface_get_height(open(soap).get()), 40);
    EXPECT_EQ(pixel(soap, 0, 0), red);
    EXPECT_EQ(pixel(soap, 9, 19), red);
    EXPECT_EQ(pixel(soap, 10, 19), clear);
    EXPECT_EQ(pixel(soap, 9, 20), clear);
}

TEST_F(PictureExporter, KeepsTextCentredAndEdgesOpaqueWhenSqueezed)
{
    sheet("shop/signs.svg", "", R"(
        <g data-picture="sign.png" data-size="400 40" data-stretch="1.25">
          <rect x="-200" y="-20" width="400" height="40" fill="#f00"/>
          <text font-size="30" text-anchor="middle">HHHHHHHHHH</text>
        </g>)");
    ASSERT_THAT(run().problems, IsEmpty());

    const auto sign = open("shop/sign.png");
    ASSERT_EQ(cairo_image_surface_get_height(sign.get()), 32);
    EXPECT_EQ(pixelOf(sign.get(), 0, 31), red);
    std::vector<int> inked;
    for (int x = 0; x < 400; ++x) {
        // Row 12 cuts through the letters just above their baseline, which falls at row 16 of 32.
        // Equal gaps at both ends mean that the text is still centred.
        if (pixelOf(sign.get(), x, 12) != red)
            inked.push_back(x);
    }
    ASSERT_FALSE(inked.empty());
    EXPECT_NEAR(inked.front(), 399 - inked.back(), 4);
}

TEST_F(PictureExporter, DrawsEachMemberOfAFamilyEvenThroughDefinitions)
{
    sheet("common/paints.svg", paint("leaf", "#0f0"));
    // The tile's fill is set by the member being drawn, though the tile itself is a shared
    // definition. The blue corner is there for n = 2 alone.
    sheet("bath/tub.svg", R"(<rect id="tile" width="10" height="10" fill="#000" data-set-fill="{coat}"/>)", R"svg(
        <g data-picture="tile{n:02}.png" data-each="n=1..2; coat=#f00,url(#leaf)" data-box="5 5 10 10">
          <use href="#tile"/><rect width="2" height="2" fill="#00f" data-if="n>1"/>
        </g>)svg");
    ASSERT_THAT(run().problems, IsEmpty());

    EXPECT_EQ(pixel("bath/tile01.png", 0, 0), red);
    EXPECT_EQ(pixel("bath/tile02.png", 0, 0), blue);
    EXPECT_EQ(pixel("bath/tile02.png"), green);
}

TEST_F(PictureExporter, LooksIdsUpFromTheSheetThatWroteTheReference)
{
    sheet("common/props.svg",
          paint("coat", "#f00") + R"svg(<rect id="ball" width="10" height="10" fill="url(#coat)"/>)svg");
    sheet("bath/paints.svg", paint("coat", "#0f0"));
    sheet("bath/tub.svg", "", swatch("folder.png", "url(#coat)"));
    sheet("bath/wall.svg", paint("coat", "#00f"),
          swatch("own.png", "url(#coat)") +
              R"(<g data-picture="ball.png" data-box="5 5 10 10"><use href="#ball"/></g>)");
    ASSERT_THAT(run().problems, IsEmpty());

    EXPECT_EQ(pixel("bath/own.png"), blue);
    EXPECT_EQ(pixel("bath/folder.png"), green);
    // The ball is used from a sheet whose own coat is blue, but its fill was written in
    // common/props.svg, where the coat is red.
    EXPECT_EQ(pixel("bath/ball.png"), red);
}

TEST_F(PictureExporter, RedrawsOnlyWhatChangedAndRemovesOnlyItsOwnStaleFiles)
{
    sheet("common/paints.svg", paint("coat", "#f00") + paint("trim", "#f00"));
    sheet("bath/tub.svg", "", swatch("a.png", "url(#coat)") + swatch("b.png", "url(#trim)") + swatch("c.png", "#000"));
    sheet("shop/till.svg", "", swatch("d.png", "#000"));
    EXPECT_EQ(run().drawn, 4);
    EXPECT_EQ(run().drawn, 0);

    writeFile(out / "bath/notes.txt", "not a picture");
    sheet("common/paints.svg", paint("coat", "#0f0") + paint("trim", "#f00"));
    sheet("bath/tub.svg", "", swatch("b.png", "url(#trim)") + swatch("a.png", "url(#coat)"));
    // Picture a is redrawn for its new coat. Picture b has merely moved within its sheet, and a
    // trim that stayed the same does not count as a change.
    EXPECT_EQ(run({"bath"}).drawn, 1);
    EXPECT_EQ(pixel("bath/a.png"), green);
    EXPECT_FALSE(fs::exists(out / "bath/c.png"));
    EXPECT_TRUE(fs::exists(out / "bath/notes.txt"));
    EXPECT_TRUE(fs::exists(out / "shop/d.png"));

    fs::remove(out / "bath/b.png");
    fs::remove_all(art / "shop");
    // The one drawing is b, whose file is gone although its source has not changed.
    EXPECT_EQ(run().drawn, 1);
    EXPECT_FALSE(fs::exists(out / "shop/d.png"));
}

TEST_F(PictureExporter, NamesTheSheetAndPictureOfEachFaultOnEveryRun)
{
    const std::pair<std::string, const char*> faults[] = {
        {swatch("bad.png", "#000") + swatch("bad.png", "#000"), "duplicate name"},
        {swatch("bad.png", "none"), "blank export"},
        {swatch("bad.png", "url(#lost)"), "broken reference to #lost"},
        {swatch("bad.png", "url(#twin)") + paint("twin", "#000") + paint("twin", "#fff"), "more than once"},
        {R"(<g data-picture="bad.png" data-size="10"/>)", "data-size"},
        {R"(<g data-picture="bad.png" data-size="9 9" data-each="n=1"><path data-set-d="{m}"/></g>)", "not a column"},
    };
    for (const auto& [drawing, complaint] : faults) {
        // The marker is blank too, but data-blank allows it, so the fault under test must be the
        // sole problem. The second run shows that a faulty picture is not taken for finished.
        sheet("bath/tub.svg", "", drawing + R"(<g data-picture="marker.png" data-size="9 9" data-blank="marker"/>)");
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(run().problems,
                        ElementsAre(AllOf(HasSubstr("tub.svg"), HasSubstr("bad.png"), HasSubstr(complaint))));
    }

    sheet("bath/tub.svg", "", "\n<g>");
    EXPECT_THAT([&] { run(); }, testing::ThrowsMessage<Error>(HasSubstr("tub.svg:2")));
}

TEST_F(PictureExporter, RefreshMakesASheetStandAloneWhileTheOriginalsStillWinOnExport)
{
    const std::string ball = R"svg(<rect id="ball" x="10" width="10" height="10" fill="url(#coat)"/>)svg";
    sheet("common/props.svg", paint("coat", "#f00") + ball);
    sheet("bath/tub.svg", paint("coat", "#00f"),
          swatch("own.png", "url(#coat)") +
              R"(<g data-picture="ball.png" data-box="15 5 10 10"><use href="#ball"/></g>)");
    EXPECT_TRUE(refresh("bath/tub.svg"));
    // A second refresh finds nothing to change, so refreshing can be repeated freely.
    EXPECT_FALSE(refresh("bath/tub.svg"));

    // Drawn without the library, the sheet must bring the ball and its red coat along without
    // disturbing its own blue coat of the same name.
    const Image alone = Image::fromSvg(readFile(art / "bath/tub.svg"));
    EXPECT_EQ(pixelOf(alone.surface(), 5, 5), blue);
    EXPECT_EQ(pixelOf(alone.surface(), 15, 5), red);

    sheet("common/props.svg", paint("coat", "#0f0") + ball);
    ASSERT_THAT(run().problems, IsEmpty());
    // The sheet still carries the ball in red from its refresh, yet the export follows the changed
    // original.
    EXPECT_EQ(pixel("bath/ball.png"), green);
}

TEST_F(PictureExporter, MeasuresTheClearMarginsOfEachBoxInThePixelsOfItsFile)
{
    sheet("shell/title.svg", "", R"svg(
        <g data-picture="plate.png" data-box="10 20 20 40" data-stretch="2">
          <rect x="2" y="4" width="6" height="12" fill="#f00"/>
          <rect x="15" y="30" width="5" height="10" fill="#f00" opacity=".1"/>
        </g>
        <g data-picture="tap.png" data-size="8 8" data-blank="a hit area">
          <rect x="-4" y="-4" width="8" height="8" fill="#000" opacity=".05"/>
        </g>)svg");
    const Library library(art);
    Problems problems;
    const auto pictures = picturesOf(library, "shell", problems);
    const auto fits = measureFits(library, pictures, problems);
    ASSERT_THAT(problems, IsEmpty());
    ASSERT_EQ(fits.size(), 2);

    // The faint corner is too pale to count; the file is half as tall as the box.
    const Fit& plate = fits[0];
    EXPECT_EQ(plate.picture->name, "plate.png");
    EXPECT_EQ(plate.width, 20);
    EXPECT_EQ(plate.height, 20);
    EXPECT_EQ(plate.margins.left, 2);
    EXPECT_EQ(plate.margins.top, 2);
    // The solid part covers x 2 to 8 and y 4 to 16, halved to 2 to 8 in the file, which leaves 20
    // - 8 on the right and below.
    EXPECT_EQ(plate.margins.right, 12);
    EXPECT_EQ(plate.margins.bottom, 12);
    EXPECT_NEAR(plate.drawnShare, 6.0 * 6 / (20 * 20), 0.01);

    const Fit& blank = fits[1];
    // With nothing solid enough to count, a margin spans the full 8 pixels.
    EXPECT_EQ(blank.margins.left, 8);
    EXPECT_EQ(blank.margins.bottom, 8);
    EXPECT_EQ(blank.drawnShare, 0);

    const std::string report = describeFits(fits);
    EXPECT_THAT(report, HasSubstr("plate.png"));
    EXPECT_THAT(report, testing::ContainsRegex("plate.png +20x20 +2 +2 +12 +12 +9%"));
}

} // namespace
} // namespace art
