/*
 * Maps each level number to a maker of its first screen. Building the table creates no screens; a
 * screen comes into being when its maker is called, so this file is where a number is tied to a
 * scene class and where a new level is added.
 */
#include "app/levels.h"

#include "levels/bath_grooming/bath/bath_screen.h"
#include "levels/bath_grooming/hair/hair_cleaning_view.h"
#include "levels/bedtime_health/bedtime/sleep_view.h"
#include "levels/bedtime_health/diaper/how_to_wear_diaper_view.h"
#include "levels/bedtime_health/doctor/baby_sick_view.h"
#include "levels/creative/dress_up/dressup_view.h"
#include "levels/creative/painting/paint_selection.h"
#include "levels/creative/race/cycle_race_view.h"
#include "levels/feeding_playdate/feeding/feed_view_selection.h"
#include "levels/feeding_playdate/play_date/girl_play_view.h"
#include "levels/housework/bathroom/bathroom_cleaning_view.h"
#include "levels/housework/laundry/cloth_wash_view.h"
#include "levels/housework/room/room_cleaning_view.h"
#include "levels/toys/shop/toy_shop_view.h"
#include "levels/toys/workshop/toy_making_view.h"

namespace sunny {

std::map<int, SceneMaker> allLevels()
{
    // The numbers are keys and must differ: a map keeps just one entry for a repeated number and
    // reports nothing. Level 3 picks between two screens inside its lambda, so `isBoy` is asked
    // each time the level is opened. Asked while the table is built, it would fix the answer at
    // launch.
    return {
        {1, createScene<Dressup_View>},
        {2, createScene<FeedView_Selection>},
        {3, [] { return isBoy() ? createScene<BathView1>() : createScene<BathView>(); }},
        {4, createScene<SleepView>},
        {5, createScene<Paintselection>},
        {6, createScene<RoomCleaningView>},
        {7, createScene<Girl_Play_View>},
        {8, createScene<HowToWearDiaperView>},
        {9, createScene<BathRoomCleaningView>},
        {10, createScene<BabySickView>},
        {11, createScene<ClothWashView>},
        {12, createScene<Toy_Making_View>},
        {13, createScene<ToyShopView>},
        {14, createScene<HairCleaningView>},
        {15, createScene<CycleRaceView>},
    };
}

} // namespace sunny
