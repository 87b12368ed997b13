/*
 * Draws and measures pictures for a person to check. `picturesOf` picks the pictures of one folder
 * or sheet, `drawContactSheet` lays them out in labelled cells, and `measureFits` finds the clear
 * margins that `describeFits` prints as a table. Contact sheet and measurements both render the
 * assembled SVG and squeeze it to the file's height. A picture that fails becomes a problem and
 * the others go on.
 */
#include "picture_exporter/review.h"

#include "picture_exporter/assembler.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr int cellWidth = 200;
// A square of 200 for the picture, and 32 below it for two labels with baselines at 210 and 225.
constexpr int cellHeight = 232;
constexpr double pictureRoom = 190;

void drawLabel(cairo_t* pen, const std::string& text, double baseline)
{
    constexpr double fontSize = 13;
    cairo_text_extents_t extents{};
    cairo_set_font_size(pen, fontSize);
    cairo_text_extents(pen, text.c_str(), &extents);
    // Text wider than the room is set smaller, not cut: an advance of 380 halves the font to 6.5.
    // The text must not be empty, because the advance is a divisor.
    const double width = std::min(extents.x_advance, pictureRoom);
    cairo_set_font_size(pen, fontSize * width / extents.x_advance);
    cairo_set_source_rgb(pen, 0.1, 0.1, 0.2);
    cairo_move_to(pen, (cellWidth - width) / 2, baseline);
    cairo_show_text(pen, text.c_str());
}

/// Draws a picture over a darker patch that shows its box.
void drawThumbnail(cairo_t* pen, const Picture& picture, const Image& image)
{
    // Shrinks to fit but never enlarges. A box of 380 x 100 gets scale 0.5 and is drawn 190 x 50,
    // moved by (5, 75) to the middle of the square.
    const double scale = std::min({1.0, pictureRoom / picture.box.width, pictureRoom / picture.box.height});
    cairo_translate(pen, std::round((cellWidth - picture.box.width * scale) / 2),
                    std::round((cellWidth - picture.box.height * scale) / 2));
    // Multiplying by the stretch undoes the squeeze, so the thumbnail has the proportions seen in
    // the game. The patch and the image can then both use the file's pixels as units.
    cairo_scale(pen, scale, scale * picture.stretch);
    cairo_rectangle(pen, 0, 0, picture.pixelWidth(), picture.pixelHeight());
    cairo_set_source_rgb(pen, 0.70, 0.73, 0.78);
    cairo_fill(pen);
    cairo_set_source_surface(pen, image.surface(), 0, 0);
    cairo_paint(pen);
}

} // namespace

std::vector<Picture> picturesOf(const Library& library, const std::string& subject, Problems& problems)
{
    const Sheet* onlySheet = subject.ends_with(".svg") ? &library.sheetAt(subject) : nullptr;
    // Lists the whole library before choosing, so problems from other folders are reported as
    // well.
    auto pictures = listPictures(library, problems);
    // For a folder `onlySheet` is null, which no listed picture's sheet is, so the folder name
    // decides.
    std::erase_if(pictures, [&](const Picture& picture) {
        return picture.sheet != onlySheet && picture.sheet->folder != subject;
    });
    if (pictures.empty())
        throw Error("there are no pictures in \"{}\"", subject);
    return pictures;
}

Image drawContactSheet(const Library& library, const std::string& subject, Problems& problems)
{
    const auto pictures = picturesOf(library, subject, problems);
    const int count = static_cast<int>(pictures.size());
    // Somewhat more columns than rows, as cells are taller than wide. Ten pictures give ceil(3.61)
    // = 4 columns and (10 + 3) / 4 = 3 rows, a page of 800 x 696.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * 1.3)));
    Image page(columns * cellWidth, (count + columns - 1) / columns * cellHeight);
    const Pen paper = penFor(page);
    cairo_set_source_rgb(paper.get(), 0.84, 0.86, 0.89);
    cairo_paint(paper.get());

    int cell = 0;
    for (const Picture& picture : pictures) {
        // A new pen for each cell starts from the page's corner, free of the last cell's shift and
        // scale.
        const Pen pen = penFor(page);
        const auto [row, column] = std::div(cell++, columns);
        cairo_translate(pen.get(), column * cellWidth, row * cellHeight);
        drawLabel(pen.get(), picture.name, cellWidth + 10);
        drawLabel(pen.get(), fmt::format("{} × {}", picture.pixelWidth(), picture.pixelHeight()), cellWidth + 25);
        // The labels are already drawn, so a picture that fails still shows its name above an
        // empty place in the grid.
        try {
            drawThumbnail(pen.get(), picture,
                          Image::fromSvg(assemblePicture(library, picture)).squeezedTo(picture.pixelHeight()));
        } catch (const Error& error) {
            problems.push_back(picture.blame(error.what()));
        }
    }
    return page;
}

Image drawPreview(const Library& library, const Sheet& sheet)
{
    try {
        return Image::fromSvg(assembleSheet(library, sheet));
    } catch (const Error& error) {
        throw Error("{}: {}", sheet.path.string(), error.what());
    }
}

// Each `Fit` points into `pictures`, which must outlive the result.
std::vector<Fit> measureFits(const Library& library, const std::vector<Picture>& pictures, Problems& problems)
{
    std::vector<Fit> fits;
    for (const Picture& picture : pictures) {
        try {
            const Image image = Image::fromSvg(assemblePicture(library, picture)).squeezedTo(picture.pixelHeight());
            // The margins start as the full width and height, and a picture with nothing drawn
            // keeps them.
            Fit fit{&picture,
                    image.width(),
                    image.height(),
                    {image.width(), image.height(), image.width(), image.height()},
                    0};
            // Right and bottom are exclusive, so plain subtraction works: columns 10 to 90 of 100
            // leave 10 on both sides.
            if (const Bounds drawn = image.drawnBounds(leastDrawnAlpha); !drawn.isEmpty())
                fit.margins = {drawn.left, drawn.top, fit.width - drawn.right, fit.height - drawn.bottom};
            fit.drawnShare = static_cast<double>(image.drawnCount(leastDrawnAlpha)) / (fit.width * fit.height);
            fits.push_back(fit);
        } catch (const Error& error) {
            problems.push_back(picture.blame(error.what()));
        }
    }
    return fits;
}

std::string describeFits(const std::vector<Fit>& fits)
{
    // The length of the heading "picture", the least that the column can be.
    std::size_t nameWidth = 7;
    for (const Fit& fit : fits)
        nameWidth = std::max(nameWidth, fit.picture->name.size());

    std::string text = fmt::format("{:<{}}  {:>9}  {:>5} {:>5} {:>5} {:>6}  {:>5}  sheet\n", "picture", nameWidth,
                                   "size", "left", "top", "right", "bottom", "drawn");
    for (const Fit& fit : fits) {
        // The share takes four places and the percent sign a fifth, to match the heading's five.
        text += fmt::format("{:<{}}  {:>9}  {:>5} {:>5} {:>5} {:>6}  {:>4.0f}%  {}\n", fit.picture->name, nameWidth,
                            fmt::format("{}x{}", fit.width, fit.height), fit.margins.left, fit.margins.top,
                            fit.margins.right, fit.margins.bottom, 100 * fit.drawnShare,
                            fit.picture->sheet->path.filename().string());
    }
    return text;
}

} // namespace art
