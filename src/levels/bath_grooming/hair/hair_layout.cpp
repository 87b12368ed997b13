// Where everything in the salon stands, back to front.
#include "levels/bath_grooming/hair/hair_cleaning_view.h"

#include "levels/bath_grooming/hair/style_panel.h"
#include "platform/particles/particle_emitter.h"

namespace sunny {

namespace {

using Points = std::span<const Point>;

constexpr Point boysHair{378, 774};

constexpr Point toolHomes[] = {{182, 199}, {419, 283}, {615, 218}, {152, 234}, {353, 233}, {500, 239}, {659, 232}};

/// What of a tool reaches the hair, by its working end seen from the tool's middle as the finger holds it.
struct Reach {
    Point workingEnd;
    Size size;
};
constexpr Reach reaches[] = {
    {{0, 0}, {250, 170}},     // the comb's teeth run its whole width
    {{0, 62}, {140, 140}},    // the oil's dropper, on top of the flask
    {{0, 50}, {110, 100}},    // the blob that the finger takes from the gel jar, which stays put
    {{0, -160}, {480, 440}},  // the shower's water, falling over the head below it
    {{60, 90}, {140, 140}},   // the shampoo pump's spout
    {{0, -100}, {140, 140}},  // the conditioner's cap, on which the tube stands
    {{-175, 35}, {480, 440}}, // the dryer's draught, blown out of its nozzle to the left
};

constexpr Point crownWater[] = {{277, 838}, {206, 729}, {550, 761}, {460, 846}};
constexpr Point longHairWater[] = {{220, 628}, {551, 667}, {550, 625}, {545, 527}, {505, 505}, {471, 491},
                                   {523, 477}, {238, 527}, {281, 500}, {319, 486}, {256, 469}};
constexpr Point shampooPoints[] = {{303, 838}, {457, 844}, {555, 733}, {212, 747}};
constexpr Point gelPoints[] = {{283, 826}, {462, 842}};

constexpr Point boysConditioner[] = {{205, 749}, {306, 845}, {468, 852}, {565, 749}};
constexpr Point girlsConditioner[] = {{216, 741}, {293, 835}, {468, 848}, {558, 747},
                                      {553, 633}, {513, 489}, {274, 484}, {214, 623}};

constexpr Point boysFoam[] = {{200, 644}, {193, 702}, {199, 765}, {260, 763}, {240, 821}, {317, 802}, {289, 860},
                              {358, 882}, {386, 823}, {377, 769}, {442, 792}, {456, 842}, {432, 880}, {512, 833},
                              {553, 785}, {566, 733}, {566, 692}, {559, 644}, {498, 785}};
constexpr Point girlsFoam[] = {{338, 848}, {277, 838}, {233, 799}, {209, 745}, {201, 685}, {206, 632}, {217, 571},
                               {232, 519}, {287, 481}, {493, 489}, {542, 534}, {556, 605}, {559, 687}, {551, 753},
                               {521, 809}, {476, 843}, {427, 855}, {385, 861}, {563, 648}};

constexpr Point boysOil[] = {{307, 854}, {216, 771}, {559, 760}, {464, 849}};
constexpr Point girlsOil[] = {{276, 832}, {216, 755}, {556, 756}, {465, 845}};

} // namespace

Point HairCleaningView::homeOf(Tool tool)
{
    return toolHomes[tool];
}

Point HairCleaningView::workingEndOf(Tool tool)
{
    return reaches[tool].workingEnd;
}

Rect HairCleaningView::reachOf(Tool tool) const
{
    const Reach& reach = reaches[tool];
    const Point middle = tools[tool]->position() + reach.workingEnd;
    return {middle.x - reach.size.width / 2, middle.y - reach.size.height / 2, reach.size.width, reach.size.height};
}

void HairCleaningView::addBoy()
{
    addImage("HCV_BoyChar.png", {383, 469});
    eyeBlink = addImage("HCV_CharEyeBlink.png", {376, 674});
    eyeBlink->setTint({244, 223, 195}); // the lids are painted in the girl's paler skin
    hair = addImage("HCV_Boy_HairStyle_7.png", boysHair);
    topHair = addImage("HCV_Boy_HairStyle_8.png", boysHair);
    addImage("HCV_BoyCharMouth.png", {372, 537});
}

void HairCleaningView::addGirl()
{
    hair = addImage("HCV_GirlCharHairBackWet.png", {402, 580});
    addImage("HCV_GirlChar.png", {383, 416});
    eyeBlink = addImage("HCV_CharEyeBlink.png", {386, 684});
    topHair = addImage("HCV_GirlCharHairFrontWet.png", {392, 697});
}

void HairCleaningView::addOilAndGel()
{
    oilSheen = addImage("HCV_OilSpread.png", {398, 750});
    oilSheen->setOpacity(0);
    oilSpreads.all = oilSpreads.waiting = addClear("HCV_Oil_dropSpread_{}.png", forChild<Points>(boysOil, girlsOil));
    oilDrop = addImage("HCV_OilDrop.png", offStage);

    gelSpots.all = gelSpots.waiting = addClear("HCV_Gel_2.png", gelPoints);
    gelSpots.all.front()->setFlippedX(true);
    gelBlob = addImage("HCV_Gel_1.png", offStage, 1);
}

void HairCleaningView::addWaterAndSoap()
{
    waterDrops = addClear("HCV_WatarDrop_{}.png", crownWater);
    if (!isBoy()) {
        for (ImageNode* drop : addClear("HCV_WatarDrop_5.png", longHairWater))
            waterDrops.push_back(drop);
    }
    shampooDrops = addUnsqueezed("HCV_Shampoo_Drop_{}.png", shampooPoints);
    conditionerDrops = addUnsqueezed("HCV_ConditionerDrop.png", forChild<Points>(boysConditioner, girlsConditioner));
    foam = addClear("HCV_SoapBubble.png", forChild<Points>(boysFoam, girlsFoam));
}

void HairCleaningView::addTools()
{
    ImageNode* counter = addImage("HCV_ToolPanal.png", {});
    const float counterY = counter->height() / 2;
    counter->setPosition({canvasCentre.x, counterY});
    addImage("HCV_ToolPanal.png", {canvasCentre.x, -counterY});

    for (std::size_t tool = 0; tool < tools.size(); ++tool)
        tools[tool] = addImage(named("HCV_Tool_{}.png", tool + 1), toolHomes[tool]);
    tools[GelJar]->setPicture(
        forChild<std::string_view>("HCV_Tool_3.png", "HCV_Tool_3_Girl.png")); // her face on the label
    for (Tool stylingTool : {Comb, OilBottle, GelJar})
        tools[stylingTool]->setScale(0);

    showerWater = addEmitter(this, "showerParticles.plist", offStage);
    showerWater->setEndless();
    showerWater->setVisible(false);
    rubHand = addImage("HCV_Hand.png", offStage);
    rubHand->setFlippedX(true);
    dryerGlow = tools[Dryer]->addImage("HCV_HairDryerEffect.png", {-80, 140});
    dryerGlow->setOpacity(0);
    rubHintHand = addImage("Common_Indication_Hand.png", offStage);

    stylePicture = addImage("HCV_Girl_HairStyle_1.png", forChild(boysHair, Point{384, 683}));
    stylePicture->setVisible(false);
    stylePanel = add<StylePanel>(0, counterY + 79, [this](int number) { wearStyle(number); });
}

/// A transparent picture on each point. They are numbered from 1, if the pattern has a place for a number.
HairCleaningView::Pictures HairCleaningView::addClear(std::string_view pattern, Points points)
{
    Pictures pictures;
    for (Point point : points) {
        pictures.push_back(addImage(named(pattern, pictures.size() + 1), point));
        pictures.back()->setOpacity(0);
    }
    return pictures;
}

/// Dabs that will grow from nothing instead of fading in.
HairCleaningView::Dabs HairCleaningView::addUnsqueezed(std::string_view pattern, Points points)
{
    const Pictures dabs = addClear(pattern, points);
    for (ImageNode* dab : dabs) {
        dab->setOpacity(255);
        dab->setScale(0);
    }
    return {dabs, dabs};
}

} // namespace sunny
