/*
 * Offers three colouring pages and a way back to the level map. The buttons slide in from the
 * sides and from below, and a touch on one bounces it before the scene changes. The chosen number
 * travels in `Selected_Image`, which `Design_Portrait` reads to load its page.
 */
#include "levels/creative/painting/paint_selection.h"

#include "levels/creative/painting/design_portrait.h"
#include "shell/level_screen.h"

namespace sunny {
namespace {

struct Entrance {
    Point place;
    Point travel;
};

constexpr Entrance entrances[] = {{{186, 701}, {500, 0}}, {{567, 703}, {-500, 0}}, {{381, 302}, {0, 500}}};

} // namespace

Paintselection::Paintselection() : LevelView("Paintselection")
{
    announce("TWD : Paintselection");
    addImage("PS_backgrounds_ipad.png", canvasCentre);
    const auto pattern = forChild<std::string_view>("PS_Viewbtn{}_boys.png", "PS_Viewbtn{}.png");
    // The list grows with each round, so its size plus one numbers the pictures 1, 2 and 3.
    for (const auto& [place, travel] : entrances)
        pictureButtons.push_back(slideIn(named(pattern, pictureButtons.size() + 1), place, travel));
    homeButton = slideIn("Setting_7.png", {66, 962}, {500, 0});
    listenWithLateBackKey();
}

ImageNode* Paintselection::slideIn(std::string_view picture, Point place, Point travel)
{
    // Starts short of its place by the whole travel: the first picture begins at x = 186 - 500 =
    // -314 and ends at 186.
    ImageNode* button = addImage(picture, place - travel);
    button->setScaleY(0.8f);
    button->run(chain(wait(0.5f), backOut(moveBy(travel, 1))));
    return button;
}

void Paintselection::onTouchesBegan(Point touch)
{
    if (!leaving && homeButton->contains(touch))
        press(homeButton, call(this, &Paintselection::Replace_Level));

    for (int number = 1; ImageNode * button : pictureButtons) {
        if (!leaving && button->contains(touch)) {
            Selected_Image = number;
            press(button, later(0.5f, [this] { Replace_View(); }));
            playEffect("particle 1.mp3");
            addEmitter(this, "ToolCompleteParticle1.plist", button->position(), 10000);
        }
        ++number;
    }
}

void Paintselection::press(ImageNode* button, Action afterwards)
{
    // Set at the first press and not cleared here, so a second touch during the bounce cannot
    // start another scene change.
    leaving = true;
    TapSound();
    button->run(chain(pressBounce(0.9f, 0.1f), std::move(afterwards)));
}

void Paintselection::Replace_View()
{
    scenes().replace(createScene<Design_Portrait>, roundFade());
}

void Paintselection::Replace_Level()
{
    goToLevelMap();
}

} // namespace sunny
