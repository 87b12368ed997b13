// Cooking. At the stove (feed_view_stove.cpp) the child lights the flame and tilts water and cheese into the pot; at
// the mixing bowl (feed_view_mixing.cpp) the food is mashed, buttered, salted and stirred.
#pragma once

#include "levels/common/drag.h"
#include "levels/common/rubbing.h"
#include "levels/feeding_playdate/feeding/feeding_activity.h"
#include "levels/feeding_playdate/feeding/tilting.h"
#include "platform/particles/particle_emitter.h"
#include "platform/scene/label.h"

namespace sunny {

class FeedView : public FeedingActivity {
public:
    FeedView();

private:
    /// Each of the first two pours lasts until its countdown has run out.
    enum class Step { TurnKnob, PourWater, PourCheese, Mash, AddButter, AddSalt, Stir, Done };

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;
    void onAcceleration(float x) override;

    // These open the three tilts. The second tips the bowl of cheese into the pot, whatever its given name says.
    void enable_accelometer() { setAccelerometerEnabled(true); }
    void set_butter_acce() { setAccelerometerEnabled(true); }
    void enable_salt() { setAccelerometerEnabled(true); }

    void reward(float delay);
    void Remove_FromParent() { serve(Dish::Food); }

    // The stove.
    void addStove();
    void Create_PlayArea();
    void lightStove();
    void pourWater(float tilt);
    void JugAnimation();
    void bringCheese();
    void pourCheese(float tilt);
    void startCountdown();
    void time_count();

    // The mixing bowl.
    void food_cook();
    ImageNode* addMarker(Point position, float scale);
    void startMashing();
    void tryPickUp(ImageNode* tool, Point home, Point touch);
    void pickUpTool(Point touch);
    void putToolBack();
    void mash(Point touch);
    void finishMashing();
    void carryButter(Point touch);
    void dropButter();
    void pourSalt();
    void stir(Point touch);
    void finishStirring();

    Step step = Step::TurnKnob;
    int secondsLeft = 0;
    /// The latest tick of the countdown or squelch of the masher.
    EffectId soundId = 0;
    Drag drag;

    Layer* stoveLayer = nullptr;
    ImageNode* knob = nullptr;
    ImageNode* flame = nullptr;
    // The pictures named "SV_butter*.png" are all cheese; the butter is "SV_butter0.png", in the mixing bowl.
    ImageNode* potCheese = nullptr;
    ImageNode* potWater = nullptr;
    WaterJug* jug = nullptr;
    ImageNode* stream = nullptr;
    TiltArrow* pourArrow = nullptr;
    ImageNode* cheeseBowl = nullptr;
    ImageNode* bowlCheese = nullptr;
    ImageNode* fallingCheese = nullptr;
    Label* countdown = nullptr;

    Layer* mixingLayer = nullptr;
    ImageNode* food = nullptr; ///< the cooked cheese, mashed as the spots go
    ImageNode* masher = nullptr;
    ImageNode* masherTip = nullptr;
    std::vector<ImageNode*> lumps; ///< the spots still to mash
    ImageNode* butter = nullptr;   ///< the real butter, a pat laid on the food
    ImageNode* saltShaker = nullptr;
    ParticleEmitter* fallingSalt = nullptr;
    ImageNode* saltHeap = nullptr;
    TiltArrow* saltArrow = nullptr;
    ImageNode* spoon = nullptr;
    ImageNode* spoonTip = nullptr;
    std::vector<ImageNode*> unstirred; ///< the spots still to stir
    ThrottledSound* stirringSound = nullptr;
};

} // namespace sunny
