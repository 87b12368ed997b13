// The main panel with its category buttons, and the item panel that slides over it with a category's thumbs.
#include "levels/creative/dress_up/dressup_view.h"

namespace sunny {
namespace {

// Seven categories share five heights: for index 5, 5 / 5 gives page 1 and 5 % 5 gives row 0, so
// the sixth button stands at 807 on the second page.
constexpr std::array<float, 5> categoryRows{807, 663, 521, 378, 236};
// Everything slides by the same distance: the thumbs from -214 to 86, the item panel from -195 to
// 105.
constexpr float slideDistance = 300;
constexpr float thumbsWaitAt = -214;

Action slide(float distance)
{
    return elasticOut(moveBy({distance, 0}, 0.5f), 1);
}

Action spinTo(float scale, float degrees, float seconds)
{
    return together(rotateBy(degrees, seconds), bounceInOut(scaleTo(scale, seconds)));
}

void click(Node* button)
{
    playEffect("Tap button.mp3");
    button->run(pressBounce(0.9f, 0.1f));
}

ButtonGroup* addGroup(Node* parent)
{
    return parent->add<ButtonGroup>(0, Point{0, 0});
}

} // namespace

void Dressup_View::Pager::lightButtons() const
{
    // buttonTo[page] leads to the page already shown, so it is the dim one; 1 - page picks the
    // other of the two.
    buttonTo[page]->setOpacity(150);
    buttonTo[1 - page]->setOpacity(255);
}

void Dressup_View::addMainPanel()
{
    panels->addImage("Dressup_Panel.png", {85, 512});
    addPageButtons(mainPager, {55, 118}, {55, 917});

    ButtonGroup* group = addGroup(panels);
    for (std::size_t index = 0; index < racks.size(); ++index) {
        Rack& rack = racks[index];
        const Point place{66, categoryRows[index % categoryRows.size()]};
        // The handler keeps a reference to the rack, which stays good because racks is a fixed
        // array member.
        rack.button = group->addButton(named("Dressup_MainPanelItem{}.png", index + 1), place,
                                       [this, &rack](auto&) { MainPanel_Thumb(rack); });
        rack.button->setScale(0);
    }
}

void Dressup_View::addItemPanel()
{
    itemPanel = panels->addImage("Dressup_SubPanel.png", {-195, 512});
    closeButton =
        addGroup(panels)->addButton("Dressup_SubPanel_Close.png", {-127, 907}, [this](auto&) { Panel_Close(); });
    for (Rack& rack : racks)
        addThumbs(rack);
    // In front of the thumbs, whose margins would otherwise take the taps on the buttons' edges.
    addPageButtons(itemPager, {-223, 114}, {-225, 916});
}

void Dressup_View::addThumbs(Rack& rack)
{
    const dressup::Category& category = *rack.category;
    const dressup::Rows& rows = category.rows;
    const int count = category.garment ? designCount(Selected_Character, *category.garment) : dressup::toyCount;

    ButtonGroup* group = addGroup(panels);
    for (int index = 0; index < count; ++index) {
        const int item = index + 1;
        // With four rows a page, index 5 stands on page 1 in row 1, at 592. Since heights has two
        // pages, a category may have at most 2 * perPage items.
        const Point place{thumbsWaitAt, rows.heights[index / rows.perPage][index % rows.perPage]};
        ImageButton* thumb = group->addButton(named(category.thumb, Selected_Character, item), place,
                                              [this, &rack, item](auto&) { onThumb(rack, item); });
        thumb->setScale(category.thumbScale);
        rack.thumbs.push_back(thumb);
    }
}

void Dressup_View::addPageButtons(Pager& pager, Point down, Point up)
{
    ButtonGroup* group = addGroup(panels);
    // The given picture names say nothing of pages: "Next" is the up arrow, back to page 0, "Prev" the down one.
    pager.buttonTo = {
        group->addButton("Dressup_Next_Button.png", up, [this, &pager](auto&) { UpDown_main(pager, 0); }),
        group->addButton("Dressup_Prev_Button.png", down, [this, &pager](auto&) { UpDown_main(pager, 1); }),
    };
}

void Dressup_View::lockTaps(float seconds)
{
    tapLock = true;
    after(seconds, &Dressup_View::Tap_Reset);
}

void Dressup_View::UpDown_main(Pager& pager, int page)
{
    if (!acceptsTaps() || page == pager.page)
        return;
    click(pager.buttonTo[page]);
    pager.page = page;
    if (&pager == &mainPager) {
        Main_UpDown();
        // Outlasts the buttons' 0.3-second wait and 0.3-second spin. The thumbs below need 0.5 +
        // 0.5, hence 1.05 there.
        lockTaps(0.7f);
    } else {
        Sub_UpDown();
        lockTaps(1.05f);
    }
}

void Dressup_View::Main_UpDown()
{
    mainPager.lightButtons();
    for (std::size_t index = 0; index < racks.size(); ++index) {
        ImageButton* button = racks[index].button;
        // Every button spins away first; those of the page return after 0.3 seconds, when this
        // 0.25-second spin is over.
        button->run(spinTo(0, 360, 0.25f));
        if (static_cast<int>(index / categoryRows.size()) == mainPager.page)
            button->run(chain(wait(0.3f), spinTo(1, -360, 0.3f)));
    }
}

void Dressup_View::MainPanel_Thumb(Rack& rack)
{
    // Slides are relative, so opening an open panel would push it 300 too far.
    if (!acceptsTaps() || isItemPanelOpen)
        return;
    click(rack.button);
    // Must come before Sub_UpDown, which slides the thumbs of `current` that belong to itemPager's
    // page.
    current = &rack;
    itemPager.page = 0;
    SubPanel_In();
    stopEffect(categoryVoice);
    categoryVoice = playEffect(rack.category->voice);
    Sub_UpDown();
    lockTaps(1.5f);
}

void Dressup_View::Sub_UpDown()
{
    run(repeat(2, soundFor("Tool Entry & Exit.mp3", 0.5f)));
    slideThumbsOut();
    itemPager.lightButtons();
    for (int index = 0; index < std::ssize(current->thumbs); ++index) {
        // The half second lets the old page's thumbs leave before the new ones come in to the same
        // x.
        if (index / current->category->rows.perPage == itemPager.page)
            current->thumbs[index]->run(chain(wait(0.5f), slide(slideDistance)));
    }
}

void Dressup_View::Panel_Close()
{
    if (!acceptsTaps() || !isItemPanelOpen)
        return;
    // The slide of itemPanel itself blocks further taps, through acceptsTaps, until it ends.
    click(closeButton);
    SubPanel_Out();
}

void Dressup_View::SubPanel_In()
{
    playEffect("Panel Entry.mp3");
    setItemPanelOpen(true);
}

void Dressup_View::SubPanel_Out()
{
    playEffect("Panel Exit.mp3");
    playEffect("Tool Entry & Exit.mp3");
    setItemPanelOpen(false);
    slideThumbsOut();
}

void Dressup_View::setItemPanelOpen(bool open)
{
    isItemPanelOpen = open;
    for (Node* part : std::array<Node*, 4>{itemPanel, closeButton, itemPager.buttonTo[0], itemPager.buttonTo[1]})
        part->run(slide(open ? slideDistance : -slideDistance));
    // The item panel's arrows come to rest at x 77 and 75, close to the main ones at 55, so the
    // main pair is hidden while the panel is open.
    for (ImageButton* button : mainPager.buttonTo)
        button->setVisible(!open);
}

void Dressup_View::slideThumbsOut()
{
    for (ImageButton* thumb : current->thumbs) {
        // Thumbs in view stand at x 86 and the rest wait at -214. The test leaves the waiting ones
        // alone, as another slide would take them to -514 and their next entry would end at -214,
        // still out of view.
        if (thumb->x() > 0)
            thumb->run(slide(-slideDistance));
    }
}

} // namespace sunny
