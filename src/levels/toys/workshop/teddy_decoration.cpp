/*
 * Lets the child dress the teddy: a tap picks one of four categories, an item of the chosen one,
 * or the other page of items. The five item buttons are shared by the categories; decoCategory
 * says which pictures they carry and which worn picture a tap replaces. Page changes go through
 * setPage(), which also stops running scalings, so new ones must be started after it.
 */
#include "levels/toys/workshop/teddy_decoration.h"

#include "kit/custom_actions.h"
#include "platform/audio/audio_player.h"
#include "platform/text.h"

namespace sunny {
namespace {

constexpr std::array<Point, 4> wornSpots{{{399, 760}, {397, 663}, {399, 825}, {390, 933}}};
constexpr std::array<Point, 3> itemSpots{{{211, 176}, {384, 176}, {561, 176}}};

// The names count from 1: category 2, item 0 gives Toy_Making_Decore_Use_3_1.png.
std::string wornPicture(std::size_t category, std::size_t item)
{
    return named("Toy_Making_Decore_Use_{}_{}.png", category + 1, item + 1);
}

void press(Node* button)
{
    playEffect("tap.mp3");
    button->stopActions();
    button->run(pressBounce(0.8f, 0.3f));
}

} // namespace

TeddyDecoration::TeddyDecoration()
{
    addImage("Toy_Making_Bg.png", canvasCentre);
    addImage("Toy_Making_Decore_Teddy.png", {380, 676});
    addImage("Toy_Making_Panel.png", {385, 178});
    pageNext = addImage("Toy_Making_Next.png", {701, 178});
    pagePrev = addImage("Toy_Making_Prev.png", {65, 178});
    for (std::size_t i = 0; i < categoryButtons.size(); ++i) {
        categoryButtons[i] = addImage(named("Toy_Making_Decore_main_{}.png", i + 1), {193 + 127 * i, 315});
        wornPictures[i] = addImage(wornPicture(i, 0), wornSpots[i]);
    }
    for (std::size_t i = 0; i < itemButtons.size(); ++i) {
        itemButtons[i] = add<ImageNode>();
        // Items 3 and 4 lie on the spots of items 0 and 1, so a tap there must be told apart by
        // the page.
        itemButtons[i]->setPosition(itemSpots[i % itemsPerPage]);
    }
    subtoolchange();
    // Comes after subtoolchange(), whose setPage() would overwrite it with 150.
    pagePrev->setOpacity(100);
}

void TeddyDecoration::tap(Point touch)
{
    if (page == 0 && pageNext->contains(touch))
        turnPage(pageNext, 1);
    else if (page == 1 && pagePrev->contains(touch))
        turnPage(pagePrev, 0);

    for (std::size_t i = 0; i < categoryButtons.size(); ++i) {
        if (categoryButtons[i]->contains(touch)) {
            press(categoryButtons[i]);
            decoCategory = i;
            subtoolchange();
            break;
        }
    }
    for (std::size_t i = 0; i < itemButtons.size(); ++i) {
        if (isOnPage(i) && itemButtons[i]->contains(touch)) {
            press(itemButtons[i]);
            wornPictures[decoCategory]->setPicture(wornPicture(decoCategory, i));
            break;
        }
    }
}

void TeddyDecoration::turnPage(ImageNode* button, std::size_t toPage)
{
    press(button);
    // The page is set first, since isOnPage() reads it below. The new items wait out the 0.4
    // seconds in which the old ones shrink on the same spots.
    setPage(toPage);
    for (std::size_t i = 0; i < itemButtons.size(); ++i)
        itemButtons[i]->run(isOnPage(i) ? chain(wait(0.4f), scaleTo(1, 0.2f)) : scaleTo(0, 0.4f));
}

void TeddyDecoration::setPage(std::size_t toPage)
{
    constexpr int dimmed = 150;
    page = toPage;
    pageNext->setOpacity(page == 0 ? 255 : dimmed);
    pagePrev->setOpacity(page == 0 ? dimmed : 255);
    // A scaling left over from an earlier tap would bring back an item of the other page.
    for (ImageNode* item : itemButtons)
        item->stopActions();
}

// A new category opens on its first page without animation: items 0 to 2 at full size, 3 and 4 at
// none.
void TeddyDecoration::subtoolchange()
{
    setPage(0);
    for (std::size_t i = 0; i < itemButtons.size(); ++i) {
        itemButtons[i]->setPicture(named("Toy_Making_Decore_{}_{}.png", decoCategory + 1, i + 1));
        itemButtons[i]->setScale(isOnPage(i) ? 1.0f : 0.0f);
    }
}

} // namespace sunny
