/*
 * Supplies the scenery and the common setup that bedtime screens share. The builders add pictures
 * straight to the given screen, so the order of calls decides what covers what: nursery first,
 * then blanket and shelf. They return pointers to the parts a screen may want to animate or hide.
 */
#include "levels/bedtime_health/bedtime/nursery.h"

namespace sunny {

Nursery addNursery(Node* screen)
{
    constexpr Point windowPlace{80, 830 + 2 * I5_Height};
    ImageNode* window = screen->addImage("window BG.png", windowPlace);
    ImageNode* moon = screen->addImage("Sleeping_moon.png", windowPlace);
    ImageNode* background = screen->addImage("Sleeping_backgrounds_ipad.png", canvasCentre);
    ImageNode* bed = screen->addImage("Sleeping_BED.png", {386, 491});
    for (ImageNode* backdrop : {window, moon, background, bed})
        backdrop->setScaleY(1.3f);

    screen->addImage("Sleeping_Doll.png", {613, 356});
    return {background, addChildInPyjamas(screen)};
}

SkeletonAnimator* addChildInPyjamas(Node* screen)
{
    // Both calls must name the same character, since the second hides slots on the skeleton that
    // the first one chose.
    SkeletonAnimator* baby = addChild(screen, Selected_Character, {390, -100});
    Hide_Slots(baby, Selected_Character, Outfit::NightDress);
    return baby;
}

ImageNode* addBlanket(Node* screen)
{
    return screen->addImage("Sleeping_blanket_left.png", blanketOnChild);
}

Shelf addShelf(Node* screen)
{
    // Added before the things on it, so they stand in front of the board.
    screen->addImage("Sleeping_shalf.png", onShelf(382, 86))->setScaleY(1.04f);
    return {.milkBottle = screen->addImage("Sleeping_MilkBottol.png", milkBottleOnShelf),
            .brush = screen->addImage("Sleeping_Brush_Paste.png", onShelf(368, 165)),
            .book = screen->addImage("Sleeping_Book.png", onShelf(639, 120))};
}

BedtimeSubLayer::BedtimeSubLayer(std::string_view name, HomeButton home) : LevelView(name)
{
    announce(named("TWD : {}", name));
    isSubView = true;
    addKit();
    // Takes both callbacks out of home, which must not be used afterwards.
    settingPanel->closeSubLayer(std::move(home.onTapped), std::move(home.onLayerGone));
    listenForTouches();
}

} // namespace sunny
