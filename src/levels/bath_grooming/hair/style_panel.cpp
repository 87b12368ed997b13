/*
 * Builds both pages of thumbnails at once and turns a tap into a page change or a style number for
 * the callback. Turning a page only rescales the thumbnails and fades the arrows, so no picture is
 * created or moved after construction.
 */
#include "levels/bath_grooming/hair/style_panel.h"

#include "kit/game_state.h"
#include "platform/text.h"

namespace sunny {

namespace {

constexpr std::size_t stylesPerPage = 3;
constexpr float thumbnailScale = 0.3f;

} // namespace

std::string hairStylePicture(int number)
{
    return named("HCV_{}_HairStyle_{}.png", forChild<std::string_view>("Boy", "Girl"), number);
}

StylePanel::StylePanel(float middleY, std::function<void(int)> onChoice) : onChoice(std::move(onChoice))
{
    addImage("HCV_HairStylePanal.png", {canvasCentre.x, middleY});
    previousButton = addImage("HCV_Prev.png", {50, middleY});
    nextButton = addImage("HCV_Next.png", {718, middleY});
    // Index i and i + 3 share a place, one on each page: 1 and 4 both stand at x = 184 + 200 * 1 =
    // 384. Only their scale tells them apart.
    for (std::size_t i = 0; i < thumbnails.size(); ++i)
        thumbnails[i] = addImage(hairStylePicture(static_cast<int>(i) + 1), {184 + 200 * (i % stylesPerPage), middleY});
    showPage(0);
    setVisible(false);
}

void StylePanel::tap(Point touch)
{
    // The second page lies to the left of the first.
    if (previousButton->contains(touch))
        return showPage(1);
    if (nextButton->contains(touch))
        return showPage(0);
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        if (isVisible() && thumbnails[i]->contains(touch))
            onChoice(static_cast<int>(i) + 1);
    }
}

void StylePanel::showPage(std::size_t page)
{
    // A faded arrow still takes taps, which merely show the current page again.
    previousButton->setOpacity(page == 0 ? 255 : 0);
    nextButton->setOpacity(page == 0 ? 0 : 255);
    for (std::size_t i = 0; i < thumbnails.size(); ++i)
        thumbnails[i]->setScale(i / stylesPerPage == page ? thumbnailScale : 0);
}

} // namespace sunny
