// Level 1: dress the child from seven categories. A category's button slides in a panel of thumbs, and a thumb puts its
// item on or takes it off. Once something of each has been tried, the done button clears the panels away.
#pragma once

#include "kit/children.h"
#include "levels/common/level_view.h"
#include "levels/creative/dress_up/categories.h"

namespace sunny {

class Dressup_View : public LevelView {
public:
    Dressup_View();

private:
    /// A category as it stands on screen.
    struct Rack {
        const dressup::Category* category = nullptr;
        ImageButton* button = nullptr;
        std::vector<ImageButton*> thumbs;
        ImageNode* picture = nullptr;
        int worn = 0; ///< the item's number, or 0 for none
        bool tried = false;
    };

    /// Two pages and the buttons that turn them. The button that leads nowhere is dimmed.
    struct Pager {
        int page = 0;
        std::array<ImageButton*, 2> buttonTo{};

        void lightButtons() const;
    };

    // The stage and the child: dressup_view.cpp
    void addTheChild();
    void addItemPictures();
    void Start_Vocal();
    void Random_animation();
    void onTouchesBegan(Point touch) override;
    void Done_Action();

    // Finding things: panels.cpp
    void addMainPanel();
    void addItemPanel();
    void addThumbs(Rack& rack);
    void addPageButtons(Pager& pager, Point down, Point up);
    bool acceptsTaps() const { return !tapLock && !itemPanel->isBusy(); }
    void lockTaps(float seconds);
    void Tap_Reset() { tapLock = false; }
    void UpDown_main(Pager& pager, int page);
    void Main_UpDown();
    void MainPanel_Thumb(Rack& rack);
    void Sub_UpDown();
    void Panel_Close();
    void SubPanel_In();
    void SubPanel_Out();
    void setItemPanelOpen(bool open);
    void slideThumbsOut();

    // Putting them on: wearing.cpp
    void onThumb(Rack& rack, int item);
    void takeOff(Rack& rack);
    void flyToChild(const Rack& rack, Point from);
    void showToy(const Rack& rack);
    void Slot_Change();
    void HideSlots(Apparel garment);
    void ShowSlots(Apparel garment, int item);
    void sparkleFor(const Rack& rack);
    void Happy_Animation();
    void reset_happy() { happyLock = false; }
    void Appricaition();
    void Vocal_Reset() { vocalLock = false; }
    void checkCompletion();

    ImageNode* background = nullptr;
    SkeletonAnimator* child = nullptr;
    ImageNode* childTapBox = nullptr;
    ParticleEmitter* particle_EventComplete = nullptr;

    Layer* panels = nullptr;
    ImageNode* itemPanel = nullptr;
    ImageButton* closeButton = nullptr;
    Pager mainPager;
    Pager itemPager;
    std::array<Rack, dressup::categories.size()> racks;
    Rack* current = &racks.front();

    EffectId categoryVoice = 0;
    bool isItemPanelOpen = false;
    bool isComplete = false;
    bool tapLock = true; ///< until the opening line has been said
    bool happyLock = false;
    bool vocalLock = false;
};

} // namespace sunny
