#include "levels/bedtime_health/bedtime/nursery.h"

namespace sunny {

Nursery addNursery(Node* screen, float windowX)
{
    const Point windowPlace{windowX, 830 + 2 * I5_Height};
    ImageNode* window = screen->addImage("window BG.png", windowPlace);
    ImageNode* moon = screen->addImage("Sleeping_moon.png", windowPlace);
    ImageNode* background = screen->addImage("Sleeping_backgrounds_ipad.png", canvasCentre);
    for (ImageNode* backdrop : {window, moon, background})
        backdrop->setScaleY(1.3f);

    ImageNode* bed = screen->addImage("Sleeping_BED.png", {386, 491});
    screen->addImage("Sleeping_Doll.png", {613, 356});
    return {background, bed, addChildInPyjamas(screen)};
}

SkeletonAnimator* addChildInPyjamas(Node* screen)
{
    SkeletonAnimator* baby = addChild(screen, Selected_Character, {390, -100});
    Hide_Slots(baby, Selected_Character, Outfit::NightDress);
    return baby;
}

ImageNode* addShelf(Node* screen)
{
    return screen->addImage("Sleeping_shalf.png", onShelf(382, 86));
}

BedtimeSubLayer::BedtimeSubLayer(std::string_view name, HomeButton home) : LevelView(name)
{
    announce(named("TWD : {}", name));
    isSubView = true;
    addKit();
    settingPanel->closeSubLayer(std::move(home.onTapped), std::move(home.onLayerGone));
    listenForTouches();
}

} // namespace sunny
