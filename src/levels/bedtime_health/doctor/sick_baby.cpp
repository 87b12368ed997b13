/*
 * Builds the patient from separate pictures and changes its state by showing, hiding or swapping
 * them. The constructor stacks body, rash, clothes and wounds in that order, with the thought
 * bubble and the hidden underwear last. wake shrinks the bubble, calls back and then starts the
 * crying, which cheerUp ends. The rash and the scrape on the arms are also listed in marksOnArms,
 * so that they can be hidden together with the arms.
 */
#include "levels/bedtime_health/doctor/sick_baby.h"

#include "kit/screen.h"

namespace sunny {
namespace {

constexpr Point rashOnBody[] = {
    {358, 608}, {386, 624}, {400, 601}, {427, 627}, {451, 613}, {398, 569}, {313, 500}, {353, 496}, {346, 468},
    {449, 502}, {487, 508}, {469, 478}, {431, 458}, {400, 448}, {348, 419}, {391, 408}, {371, 390}, {406, 380},
    {430, 411}, {467, 427}, {475, 401}, {445, 381}, {376, 346}, {421, 343}, {457, 353}, {464, 326}, {398, 316},
    {355, 305}, {437, 299}, {332, 251}, {353, 233}, {315, 215}, {329, 186}, {294, 184}, {324, 152}, {353, 120},
    {377, 121}, {499, 242}, {475, 211}, {524, 207}, {506, 183}, {521, 157}, {483, 139}, {461, 128}, {462, 110},
};
// Kept apart from the spots on the body because these must vanish when the arms do.
constexpr Point rashOnArms[] = {
    {316, 381}, {275, 394}, {270, 367}, {240, 390}, {235, 423}, {505, 403},
    {513, 376}, {537, 397}, {554, 373}, {578, 393}, {585, 433},
};

struct Scrape {
    Point position;
    float rotation;
};

// The index is shared with SickBaby::wounds, and the order has meaning: the first two, 0 and 1,
// are the deep ones that get a band-aid. Reordering the rows also affects woundOnArm.
constexpr Scrape scrapes[SickBaby::woundCount] = {
    {{317, 193}, 0}, {{337, 481}, -60}, {{462, 493}, -20}, {{548, 391}, -20}, {{504, 198}, -20},
};
// Index 3 is the scrape at {548, 391}, which lies among the arm spots such as {537, 397}.
constexpr int woundOnArm = 3;

} // namespace

ImageNode* addHidden(Node* parent, std::string_view picture, Point position, int drawOrder)
{
    ImageNode* image = parent->addImage(picture, position, drawOrder);
    image->setVisible(false);
    return image;
}

std::string_view SickBaby::huggingArms()
{
    return forChild("BS_HandsAnim1_Boy.png", "BS_HandsAnim1.png");
}

SickBaby::SickBaby()
{
    addHeadAndBody();
    addRash();
    addImage(forChild("BS_Clothes_Boy.png", "BS_Clothes.png"), {410, 303}); // a rash shows on bare skin only
    // Added after the clothes, so the scrapes are not covered by them as the rash is.
    addWounds();
    thoughtBubble = addImage("BS_Bubble.png", {399, 507});
    thoughtBubble->setAnchor({1, 0.4f});
    thoughtBubble->run(forever(pressBounce(0.8f, 1)));
    underwear = addHidden(this, "BS_Underwear1.png", hips);
}

void SickBaby::addHeadAndBody()
{
    // Both hair pictures are created for a boy too, and just stay hidden.
    addImage("BS_Hair2.png", {399, 553})->setVisible(!isBoy());
    addImage("BS_Hair1.png", {402, 523})->setVisible(!isBoy());
    bodyA = addImage(forChild("BS_Body_Boy.png", "BS_Body.png"), bodyCentre);
    addImage(named("BS_Char{}EyeBack.png", Selected_Character), forChild<Point>({399, 541}, {400, 545}));
    face = addImage(named("BS_Char{}Face.png", Selected_Character), forChild<Point>({402, 569}, {397, 569}));
    addImage("BS_EyeBall.png", {355, 541});
    addImage("BS_EyeBall.png", {449, 541});
    tearLeft = addHidden(this, "BS_Tears.png", {325, 512});
    tearLeft->setFlippedX(true);
    tearRight = addHidden(this, "BS_Tears.png", {471, 511});
    eyeBlink = addImage(named("BS_Char{}EB.png", Selected_Character), forChild<Point>({400, 540}, {401, 552}));

    const std::string_view arm = forChild("BSHands_Boy.png", "BSHands.png");
    // Both arms use one picture, and the left one is its mirror image.
    handLeft = addImage(arm, {297, 400});
    handLeft->setFlippedX(true);
    handRight = addImage(arm, {524, 402});
    mouthAnim = addHidden(this, "BS_MouthAnim2.png", mouth);
}

void SickBaby::addRash()
{
    // A spot goes into rashSpots wherever it lies, and is returned so that the arm spots can be
    // listed in marksOnArms as well. The random scale makes the spots differ in size.
    const auto addSpot = [this](Point position) {
        ImageNode* spot = rashSpots.emplace_back(addImage("BS_Infection.png", position));
        spot->setScale(randomReal(0.2f, 0.9f));
        return spot;
    };
    for (const Point position : rashOnBody)
        addSpot(position);
    for (const Point position : rashOnArms)
        marksOnArms.push_back(addSpot(position));
}

void SickBaby::addWounds()
{
    for (int i = 0; i < woundCount; ++i) {
        Wound& wound = wounds[i];
        wound.scrape = addImage("BS_Cut.png", scrapes[i].position);
        wound.scrape->setRotation(scrapes[i].rotation);
        // The centre is in the scrape's own coordinates, because the band-aid and the cream drop
        // are its children. They turn, shrink and hide along with it.
        const Point middle = wound.scrape->size().centre();
        // Wounds 2 to 4 keep a null bandAid, so code that uses it must check the index or the
        // pointer first. They are drawn fainter and at 0.6 of the size, which also shrinks their
        // cream drop.
        if (i < deepWounds) {
            wound.bandAid = wound.scrape->addImage("BS_UseTool16_1.png", middle);
            wound.bandAid->setScale(0);
            wound.bandAid->setRotation(20);
        } else {
            wound.scrape->setOpacity(150);
            wound.scrape->setScale(0.6f);
        }
        wound.creamDrop = wound.scrape->addImage("BS_UseTool15_Drop.png", middle);
        wound.creamDrop->setScale(0);
    }
    // Has to follow the loop, which creates the scrape. Listing the scrape also takes its cream
    // drop out of sight when the marks are hidden.
    marksOnArms.push_back(wounds[woundOnArm].scrape);
}

void SickBaby::sway()
{
    // The targets are absolute, so the layer ends at {0, 0} after 3 seconds, and repeated sways do
    // not add up to a drift.
    run(chain(moveTo({20, 0}, 1), moveTo({-20, 0}, 1), moveTo({0, 0}, 1)));
}

void SickBaby::wake(std::function<void()> whenAwake)
{
    playEffect(forChild("Boy_Cry (2 time repeat).mp3", "Baby_cry (2 Time Repeat).mp3"));
    // The bubble has bounced without end since the constructor; that must stop, or it would work
    // against the shrinking.
    thoughtBubble->stopActions();
    // whenAwake runs half a second after the call, so what it captures must still exist then.
    thoughtBubble->run(chain(backIn(scaleTo(0, 0.5f)), call(std::move(whenAwake)), call(this, &SickBaby::cryAnim)));
}

void SickBaby::cryAnim()
{
    mouthAnim->setVisible(true);
    eyeBlink->setVisible(false);
    // The picture of closed eyes shows for 0.1 seconds in a cycle of 0.2 + 0.1 + 2 = 2.3 seconds.
    eyeBlink->run(forever(wait(0.2f), show(), wait(0.1f), hide(), wait(2)));
    for (ImageNode* tear : {tearLeft, tearRight}) {
        tear->setVisible(true);
        tear->run(forever(pressBounce(0.5f, 0.5f)));
    }
}

void SickBaby::cheerUp()
{
    // The endless bounce of the tears is stopped as well as hidden. eyeBlink is left out, so the
    // baby goes on blinking when it is well.
    for (ImageNode* sorrow : {tearLeft, tearRight, mouthAnim}) {
        sorrow->stopActions();
        sorrow->setVisible(false);
    }
    face->setPicture(named("BS_Char{}FaceWell.png", Selected_Character));
}

// The marks on the arms are not touched here; a caller that hides the arms has to call
// showMarksOnArms too.
void SickBaby::showArms(bool shown)
{
    handLeft->setVisible(shown);
    handRight->setVisible(shown);
}

void SickBaby::showMarksOnArms(bool shown)
{
    for (ImageNode* mark : marksOnArms)
        mark->setVisible(shown);
}

void SickBaby::wearUnderwear(int design)
{
    underwear->setPicture(named("BS_Underwear{}.png", design));
    underwear->setVisible(true);
}

} // namespace sunny
