/*
 * Builds the scene before the first step begins, and the later steps work on what is made here.
 * Things not yet wanted are hidden, transparent, shrunk to nothing or parked beyond the canvas
 * edge. The nodes have to exist before LevelFunction runs, because the steps reach them through
 * the members set here.
 */
#include "levels/bedtime_health/diaper/how_to_wear_diaper_view.h"

namespace sunny {

HowToWearDiaperView::HowToWearDiaperView() : LevelView("HowToWearDiaperView")
{
    announce("TWD : HowTowearDiaper");
    storeRectAds();
    addKit();

    background = addImage("HowToWearDiaperView_Bg.png", canvasCentre);
    // Starts without a picture: offerLinen and rollUpDiaper give it one for whatever it is to be.
    movingTool = add<ImageNode>(10);
    addBaby();
    addTools();
    addChoicePanel();
    arrows = {add<BobbingArrow>(10), add<BobbingArrow>(10)};
    rubSound = add<ThrottledSound>(0, ThrottledSound::AtWindowEnd::Cut);

    LevelFunction();
    applyTallLayout(background);
    listen();
}

void HowToWearDiaperView::addBaby()
{
    greenCloth = addImage("Daiper_GreenCloth.png", {386, 304});
    diaperBack = addImage("Daiper_Back.png", {381, 330});
    leftStrapBack = addImage("Daiper_LeftStrapBack.png", diaperBack->position());
    rightStrapBack = addImage("Daiper_RightStrapBack.png", diaperBack->position());
    for (ImageNode* node : {greenCloth, leftStrapBack, rightStrapBack})
        node->setVisible(false);

    addImage(named("Diaper_Char_{}.png", Selected_Character), {380, 510});
    eyeBlink =
        isBoy() ? addImage("Img_CharEyeBlink.png", {384, 698}) : addImage("Img_CharEyeBlink_Girl.png", {386, 718});
    mouth = addImage(mouthPicture(1), {forChild(383, 389), 602});

    // Stays in place after it has been wiped to zero opacity, because its position is still the
    // target for the new diaper and the cream.
    bottomDirt = addImage("Diaper_potty.png", {387, 297});
    cream = addImage("Diaper_Cream.png", bottomDirt->position());
    // Hidden by scale and not by opacity: rubCream takes zero opacity to mean that the cream is
    // rubbed in.
    cream->setScale(0);
    powder = addImage("Diaper_Powder.png", {380, 300});
    powder->setOpacity(0);

    diaperFront = addImage("Daiper_Front.png", {382, 317});
    wetSpot = diaperFront->addImage("Daiper_YellowSpot.png", diaperFront->size().centre() - Point{2, 0});
    wetSpot->setOpacity(0);
    rightStrap = addImage("Daiper_RightStrap.png", {465, 397});
    leftStrap = addImage("Daiper_LeftStrap.png", {300, 396});
}

void HowToWearDiaperView::addTools()
{
    // This is 500 points left of dustbinRest, as toolWings is 500 right of toolRest, so one slide
    // brings each into place.
    dustbin = addImage("Diaper_Dustbin.png", {-393, 358});
    tissueBox = addImage("Diaper_TissuePaperBox.png", toolWings);
    tissue = addImage("Diaper_TissuePaper.png", toolWings);
    tissueDirt = tissue->addImage("Diaper_TissuePaperDirty.png", tissue->size().centre());
    tissueDirt->setOpacity(0);
    creamTool = addImage("Diaper_CreamTool_2.png", toolWings);
    powderBottle = addImage("Diaper_PowderBottle.png", toolWings);
}

void HowToWearDiaperView::addChoicePanel()
{
    chosenDesign = addImage(designPicture(0), {380, 345});
    chosenDesign->setVisible(false);

    choicePanel = addImage("Diaper_Panal.png", canvasCentre);
    const float middle = choicePanel->width() / 2;
    // Puts the panel's left edge 150 points outside the canvas; offerDesigns moves it in by that
    // much.
    choicePanel->setX(middle - 150);
    choicePanel->addImage("Diaper_Panal_Up.png", {middle - 200, choicePanel->height()});
    choicePanel->addImage("Diaper_Panal_Down.png", {middle - 200, 0});
    for (std::size_t i = 0; i < designCount; ++i) {
        // The circles stand at heights 95, 205 and so on up to 645, in the panel's own
        // coordinates.
        ImageNode* circle = choicePanel->addImage("Diaper_Panal_Circle.png", {middle - 15, 95 + 110 * i});
        circle->addImage(designPicture(i), circle->size().centre())->setScale(0.3f);
        choiceCircles.at(i) = circle;
    }
}

std::string HowToWearDiaperView::mouthPicture(int expression)
{
    return named(forChild("Diaper_mouth_expression_{}.png", "Diaper_mouth_expression_{}_Girl.png"), expression);
}

std::string HowToWearDiaperView::designPicture(std::size_t index)
{
    return named("Diaper_UW_{}.png", index + 1);
}

} // namespace sunny
