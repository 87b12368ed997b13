// Times the frame in which a fast finger moves 300 points with the two-colour pen, which paints on both canvases.
#include "platform/render/draw_list.h"
#include "platform/sdl/sdl_graphics.h"
#include "timing.h"
#include "walkthrough/player.h"

#include <iostream>
#include <sstream>

namespace sunny {
namespace {

constexpr int moves = 1000;
// A move between x = 200 and x = 500 should lay 301 dabs in each of the two passes, both ends
// counted, so 602 in all and 602 * 6 = 3612 vertices.
constexpr std::size_t dabsPerMove = std::size_t{2} * 301;
constexpr std::size_t verticesPerDab = 6;

// The script ends with the finger down at x = 200 and never lifts it, so the timed moves continue
// that stroke.
constexpr auto takeTwoColourPen = R"(
    level 5
    wait 1.6
    tap "PS_Viewbtn1*.png"
    await on Design_Portrait
    tap 127 137
    wait 0.6
    tap "Main_Button_two_colour_pen4.png"
    tap "TwoColor_Color_9.png"
    wait 0.6
    down 200 600
)";

/// Stands where the GPU begins: it counts the vertices that it is handed, and draws none.
class CountingGraphics : public Graphics {
public:
    // Keeps a reference, so the counter has to outlive the game that owns this object.
    explicit CountingGraphics(std::size_t& vertices) : vertices(vertices) {}

    // Only adds up. The caller sets the counter to zero before each move that it checks.
    void draw(const DrawList& list, Texture& /*target*/) override { vertices += list.vertices().size(); }
    void present(const DrawList& /*list*/) override {}

    // Everything but drawing goes to the real offscreen graphics, so the game still works with
    // actual pictures, text and targets.
    std::optional<Bitmap> loadImage(const std::string& path) override { return real->loadImage(path); }
    Picture loadPicture(const std::string& path) override { return real->loadPicture(path); }
    bool savePng(const Bitmap& bitmap, const std::string& path) override { return real->savePng(bitmap, path); }
    std::optional<Bitmap> renderText(const std::string& text, const TextStyle& style) override
    {
        return real->renderText(text, style);
    }
    Picture createTexture(const Bitmap& bitmap) override { return real->createTexture(bitmap); }
    Picture createTarget(int width, int height) override { return real->createTarget(width, height); }
    Bitmap readBack(Texture& target) override { return real->readBack(target); }

private:
    std::size_t& vertices;
    std::unique_ptr<Graphics> real = createOffscreenGraphics();
};

void printPaintingMove()
{
    // Declared before the game, and so destroyed after it, because the graphics inside the game
    // refers to it.
    std::size_t vertices = 0;
    HeadlessGame game(ASSET_DIR, theGirl, 1, std::make_unique<CountingGraphics>(vertices));
    std::istringstream script(takeTwoColourPen);
    Player(game, {}).play(readScript(script, "painting"));

    std::vector<double> times;
    for (int move = 0; move < moves; ++move) {
        vertices = 0;
        const auto start = Clock::now();
        // Even moves go to 500 and odd ones back to 200, so each covers the same 300 points, the
        // first included.
        game.move({move % 2 == 0 ? 500 : 200, 600});
        times.push_back(millisecondsSince(start));
        // Checked after the time is taken, so the check costs nothing in the figures. It stops the
        // run if the stroke wasn't painted as expected.
        if (vertices != dabsPerMove * verticesPerDab)
            throw Failure(named("a move laid {} dabs, not {}", vertices / verticesPerDab, dabsPerMove));
    }
    fmt::print("a 300-point painting move, two passes, before the GPU: median {:.3f} ms, p99 {:.3f} ms\n",
               percentile(times, 0.5), percentile(times, 0.99));
}

} // namespace
} // namespace sunny

int main()
{
    try {
        sunny::printPaintingMove();
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
