// Where everything in the bathroom stands. Things are stacked in the order in which they are added.
#include "levels/housework/bathroom/bathroom_cleaning_view.h"

#include <iterator>

namespace sunny {
namespace {

// Entry i belongs to picture number i + 1. The first objects in this list are the ones that have
// fallen, so their order has to match fallenObjectPositions.
constexpr Point objectHomePositions[] = {
    {161, 820}, {690, 830}, {167, 720}, {245, 700}, {611, 697}, {260, 810},
    {699, 714}, {676, 724}, {592, 836}, {653, 860}, {206, 825},
};
// Entry i lies on the floor and belongs at objectHomePositions[i]: object 1 starts at {199, 327}
// and goes home to {161, 820}. The list must not be longer than that of the homes.
constexpr Point fallenObjectPositions[] = {{199, 327}, {733, 501}, {700, 400}, {127, 487}, {566, 280}};
// Placed by the loop over objectHomePositions, so entries beyond the length of that list would not
// be added.
constexpr Point brokenTilePositions[] = {{294, 939}, {372, 668}};

// Each point becomes a foam spot of its own, and soapTub() ends only when all are at full opacity.
// A point that the scrubber cannot reach would hold up the level.
constexpr Point tubFoamPositions[] = {
    {198, 475}, {253, 474}, {300, 471}, {244, 445}, {204, 440}, {238, 419}, {274, 405}, {293, 439}, {314, 398},
    {363, 397}, {339, 430}, {351, 458}, {396, 465}, {392, 424}, {420, 395}, {464, 390}, {504, 392}, {538, 432},
    {595, 461}, {562, 471}, {612, 486}, {516, 447}, {466, 454}, {436, 458}, {517, 474}, {352, 475}, {449, 422},
};

// Each point gets both a bubble and a water drop, so the hands become wet exactly where they were
// scrubbed.
constexpr Point handSpotPositions[] = {
    {209, 355}, {258, 398}, {216, 425}, {286, 461}, {229, 472}, {190, 468}, {210, 532}, {225, 582},
    {284, 573}, {267, 522}, {331, 527}, {306, 498}, {690, 490}, {646, 441}, {606, 391}, {569, 356},
    {531, 404}, {583, 451}, {556, 505}, {515, 462}, {473, 485}, {444, 532}, {479, 587}, {503, 533},
    {547, 550}, {531, 587}, {507, 429}, {84, 494},  {127, 451}, {151, 419}, {167, 386},
};

// Off to the right, where the tools wait for their turn.
constexpr Point toolWings{1040, 578};
// The slide of 500 to the left brings these tools to x = 643, and soapHand() sends the soap back
// to that same x.
constexpr Point handToolWings{1143, 768};

// For pictures that fade or are rubbed in: they count as visible from the start, and only their
// opacity has to change.
ImageNode* transparent(ImageNode* image)
{
    image->setOpacity(0);
    return image;
}

// For pictures that appear at once: their opacity stays full, so setVisible(true) is enough. Their
// box can still be used for overlap tests.
ImageNode* hidden(ImageNode* image)
{
    image->setVisible(false);
    return image;
}

ImageNode* mirrored(ImageNode* image)
{
    image->setFlippedX(true);
    return image;
}

} // namespace

// A fallen object is added twice with the same picture, once unseen on its shelf and once on the
// floor. objectPlaces and fallenObjects grow together, so one pickedIndex serves both.
void BathRoomCleaningView::addShelvesAndMirror()
{
    for (std::size_t i = 0; i < std::size(objectHomePositions); ++i) {
        const std::string picture = named("BRC_Objects_{}.png", i + 1);
        ImageNode* onShelf = addImage(picture, objectHomePositions[i]);
        if (i < std::size(fallenObjectPositions)) {
            objectPlaces.push_back(transparent(onShelf));
            // Only the node is given: start is read from the position that addImage() has just
            // set, and done begins as false.
            fallenObjects.push_back({addImage(picture, fallenObjectPositions[i])});
        }
        if (i < std::size(brokenTilePositions))
            brokenTiles.push_back({addImage("BRC_BrokenTiles.png", brokenTilePositions[i])});
    }
    objectPlaces[2]->setScale(0.6f); // the boat

    dirtyGlass = addImage("BRC_DirtyGlass.png", {429, 840});
    // Added after the dirt and at the same point, so the foam covers it.
    glassFoam = transparent(addImage("BRC_SparyBubble.png", dirtyGlass->position()));
}

void BathRoomCleaningView::addTubAndFloor()
{
    tub = addImage("BRC_Tub_2.png", {393, 451});
    tubCrack = addImage("BRC_Tub_Crack.png", {585, 404});
    glueMark = addImage("BRC_Glue.png", tubCrack->position());
    // At scale 0 nothing shows until glueCrack() lets the mark grow.
    glueMark->setScale(0);

    ImageNode* floorDirt1 = addImage("BRC_Floor_Dirt_1.png", {672, 251});
    ImageNode* floorLiquid1 = addImage("BRC_Floor_Liquid_1.png", {88, 392});
    ImageNode* floorDirt2 = addImage("BRC_Floor_Dirt_2.png", {94, 269});
    ImageNode* floorLiquid2 = addImage("BRC_Floor_Liquid_2.png", {410, 281});
    // The mat goes over the stains on the floor, and the dirt that lies on the mat has to come
    // after it.
    addImage("BRC_Matt.png", {383, 195});
    ImageNode* matDirt1 = addImage("BRC_Matt_Dirt_1.png", {270, 196});
    newTiles.push_back({addImage("BRC_Tiles.png", {710, 293})});
    ImageNode* matDirt2 = addImage("BRC_Matt_Dirt_2.png", {485, 198});
    newTiles.push_back({addImage("BRC_Tiles.png", {57, 174})});
    // The order matters to mopFloor(), which rubs the first stain it finds under the mop, and it
    // gives each stain its arrow.
    floorDirt = {floorDirt1, floorDirt2, matDirt1, matDirt2, floorLiquid1, floorLiquid2};

    tubDirt.push_back(addImage("BRC_Tub_Dirt_1.png", {404, 415}));
    tapPlace = hidden(addImage("BRC_Tap_1.png", {416, 626}));
    tubDirt.push_back(addImage("BRC_Tub_Dirt_2.png", {210, 464}));
    oldTap = addImage("BRC_Tap_2.png", {408, 584});
    tubDirt.push_back(addImage("BRC_Tub_Dirt_3.png", {577, 465}));
    newTap = addImage("BRC_Tap_3.png", {81, 402});
    // The foam comes after the three stains and covers them, so soapTub() can hide them underneath
    // it.
    for (Point position : tubFoamPositions)
        tubFoamSpots.push_back(transparent(addImage("BRC_ScrubSoap.png", position)));

    wallCrack = addImage("BRC_Wall_Crack.png", {51, 694});
    brokenTubLeg = addImage("BRC_Tub_Leg_2.png", {587, 329});
    newTubLeg = hidden(addImage("BRC_Tub_Leg_1.png", {522, 334})); // only the hammer's target: the tub shows the leg
    nail = hidden(addImage("BRC_Nail_4.png", {521, 376}));
}

void BathRoomCleaningView::addTools()
{
    // The tools can share one waiting place because LevelFunction() brings them on one at a time.
    sprayTool = addImage("BRC_SparyTool.png", toolWings);
    wiperTool = addImage("BRC_ViperTool.png", toolWings);
    wallScrubTool = addImage("BRC_WallScrubTool.png", toolWings);
    tubScrubTool = addImage("BRC_ScrubTool.png", toolWings);
    tubClothTool = addImage("BRC_ClothTool.png", toolWings);
    hammerTool = addImage("BRC_HammerTool.png", toolWings);
    // The hammer turns about the middle of its left edge, so the blows in nailLeg() swing its
    // other end.
    hammerTool->setAnchor({0, 0.5f});
    glueTool = addImage("BRC_Gluetool.png", toolWings);
    mopTool = addImage("BRC_MopTool.png", toolWings);
}

void BathRoomCleaningView::addHandWash()
{
    // The layer comes after the whole bathroom, so it covers the room once it has grown from scale
    // 0.
    Layer* closeUp = handWashLayer = add<Layer>();
    closeUp->setScale(0);
    closeUp->addImage("HandWash_bg.png", canvasCentre);
    const auto hand = forChild<std::string_view>("HandWash_BotsideHand.png", "HandWash_BotsideHand_Girl.png");
    mirrored(closeUp->addImage(hand, {219, 264}));
    closeUp->addImage(hand, {557, 264});
    // The left palm comes first. soapSplash is filled from this list, so soapHand() can use one
    // index for both.
    handDirt = {mirrored(closeUp->addImage("HandWash_BotsideHandDirt.png", {205, 455})),
                closeUp->addImage("HandWash_BotsideHandDirt.png", {570, 456})};
    for (const ImageNode* palm : handDirt)
        soapSplash.push_back({transparent(closeUp->addImage("HandWash_SoapSplash.png", palm->position()))});
    for (Point position : handSpotPositions) {
        handBubbles.push_back(transparent(closeUp->addImage("HandWash_Bubble.png", position)));
        handDrops.push_back(transparent(closeUp->addImage("HandWash_WaterDrop.png", position)));
    }

    // The water is added before the tap, so its upper end is drawn behind it.
    tapWater = hidden(closeUp->addImage("HandWash_Water_1.png", {381, 477}));
    washTap = closeUp->addImage("HandWash_Tap.png", {382, 642});
    tapHandle = closeUp->addImage("HandWash_Tap_Handle_2.png", {430, 685});
    // The tools come last in the close-up and pass over the hands, the bubbles and the drops.
    soapTool = closeUp->addImage("HandWash_SoapTool_1.png", handToolWings);
    handScrubTool = closeUp->addImage("HandWash_Scrub.png", handToolWings);
    handTowel = closeUp->addImage("HandWash_Cloth.png", handToolWings);
}

} // namespace sunny
