/*
 * Lets the child lay a table with seven things. The constructor sets the scene and hands the
 * places to the base class, which reports a thing put down through `onPlaced`. That call waits
 * `turnGap` and moves on, or after the last thing offers the next screen in 0.3 seconds.
 */
#include "levels/feeding_playdate/play_date/baby_eating_view.h"

#include "levels/feeding_playdate/play_date/baby_care_view.h"

namespace sunny {

Baby_Eating_View::Baby_Eating_View() : SetOutView("Baby_Eating_View", "TWD : BabyEating", "Baby_Eating_View_Bg.png")
{
    constexpr Places places{{
        {467, 371}, // tablecloth
        {266, 549}, // bottle
        {350, 464}, // plate
        {562, 491}, // fruit bowl
        {634, 537}, // jug
        {352, 502}, // pancakes
        {473, 505}, // cup
    }};
    addNextButton(createScene<Baby_Care_View>);
    addWavingChild({383, 536}, "Baby_Eating_View_Kid{}_eye.png", {394, 533});
    addImage("Baby_Eating_View_Table.png", {468, 299});
    addPanel();
    addPlaces("Baby_Eating_table_item_{}.png", places);
    addItems("Baby_Eating_View_panel_{}.png");
    begin();
}

void Baby_Eating_View::onPlaced()
{
    if (isLastTurn())
        run(later(0.3f, [this] { offerNextScreen(); }));
    else
        run(later(turnGap, [this] { rewardAndMoveOn(); }));
}

} // namespace sunny
