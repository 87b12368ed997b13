// After the wash: comb, oil, gel and the choice of a style.
#include "levels/bath_grooming/hair/hair_cleaning_view.h"

#include "levels/bath_grooming/hair/style_panel.h"

namespace sunny {

void HairCleaningView::swapTools()
{
    for (Tool stylingTool : {Comb, OilBottle, GelJar})
        tools[stylingTool]->run(scaleTo(1, 0.5f));
    for (Tool washingTool : {Shower, ShampooBottle, ConditionerTube, Dryer})
        tools[washingTool]->run(scaleTo(0, 0.5f));
}

void HairCleaningView::combHair()
{
    constexpr Point parting{375, 856};
    constexpr Point aboveParting{390, 920};
    if (!reachOf(Comb).contains(parting))
        return;
    drag.release()->run(
        chain(moveTo(aboveParting, 0.5f), moveTo({216, 639}, 1), moveTo(aboveParting, 1), moveTo({581, 651}, 1)));
    finishStep(3.5f);
}

void HairCleaningView::dripOil()
{
    ImageNode* spread = oilSpreads.takeUnder(reachOf(OilBottle));
    if (!spread)
        return;
    const Point target = spread->position();
    ImageNode* flask = drag.release();
    flask->setPicture("HCV_OilToolUse.png");
    flask->run(chain(moveTo(target + Point{130, 120}, 0.5f), wait(1), changeImage("HCV_Tool_2.png"),
                     moveTo(homeOf(OilBottle), 0.5f), call(this, &HairCleaningView::hintAgain)));
    oilDrop->run(
        chain(wait(0.5f), place(target + Point{15, 80}), moveTo(target, 0.5f), sound("5.drop.mp3"), place(offStage)));
    spread->run(chain(wait(1), fadeTo(255, 1)));
    if (oilSpreads.waiting.empty())
        finishStep(dabSeconds);
}

void HairCleaningView::spreadGel(Point touch)
{
    gelBlob->setPosition(touch + workingEndOf(GelJar));
    for (ImageNode* spot : Pictures(gelSpots.waiting)) {
        if (!gelBlob->overlaps(spot))
            continue;
        drag.release();
        gelBlob->run(chain(moveTo(spot->position(), 0.5f), fadeTo(0, 0.5f), place(offStage), fadeTo(255, 0),
                           call(this, &HairCleaningView::hintAgain)));
        spot->run(chain(wait(0.5f), sound("handwash-squeeze-liquid.mp3"), fadeTo(255, 1)));
        std::erase(gelSpots.waiting, spot);
    }
    if (gelSpots.waiting.empty()) {
        tools[GelJar]->setOpacity(dimmedOpacity);
        finishStep(dabSeconds);
    }
}

namespace {

// The oil's sheen grows with each spread rubbed in, to nearly full; each spot of gel then takes half of it.
constexpr int sheenPerOilSpread = 51;
constexpr int oiledSheen = 250;
constexpr int sheenPerGelSpot = -125;
constexpr int geledSheen = 0;

} // namespace

void HairCleaningView::rubInOil()
{
    rubIn(oilSpreads, "lotion-rub.mp3", sheenPerOilSpread, oiledSheen);
}

void HairCleaningView::rubInGel()
{
    rubIn(gelSpots, "Soap rub.mp3", sheenPerGelSpot, geledSheen);
}

/// Each dab that is rubbed away changes the hair's sheen: oil gives it, gel takes it.
void HairCleaningView::rubIn(const Dabs& dabs, std::string_view effect, int sheenEach, int sheenAtEnd)
{
    for (ImageNode* dab : dabs.all) {
        if (!rubHand->overlaps(dab) || dab->opacity() == 0)
            continue;
        workSound->play(effect, 1);
        if (rubAway(dab, strokeOpacity))
            oilSheen->setOpacity(oilSheen->opacity() + sheenEach);
    }
    if (allAt(dabs.all, 0)) {
        oilSheen->setOpacity(sheenAtEnd);
        finishRubbing();
    }
}

void HairCleaningView::offerStyles()
{
    particles->ResetParticle(false, styledHair()->position(), 0);
    run(later(1.5f, [this] { stylePanel->setVisible(true); }));
}

void HairCleaningView::wearStyle(int number)
{
    if (!isBoy()) {
        hair->setVisible(false);
        topHair->setVisible(false);
        stylePicture->setVisible(true);
    }
    styledHair()->setPicture(hairStylePicture(number));
    // A style is a whole head, so that its thumbnail has a face; the lids must close in front of it.
    eyeBlink->setDrawOrder(1);
    particles->ResetParticle(false, styledHair()->position(), 0);
}

} // namespace sunny
