/*
 * Buys two toys by walkthrough and follows the amount due at the till. Prices are read from the
 * tags in the scene, so the expected sum follows whatever the shop shows.
 */
#include "game_fixture.h"

#include "platform/scene/label.h"
#include "platform/text.h"

namespace sunny {
namespace {

using ToyShop = GameTest;

int priceOnTag(const std::string& toy)
{
    // The tag is the toy's first child and the label the tag's first child. The first character,
    // before the digits, is dropped.
    const Node& tag = *picturesInView(toy).at(0)->childNodes().at(0);
    return std::stoi(dynamic_cast<const Label&>(*tag.childNodes().at(0)).text().substr(1));
}

TEST_F(ToyShop, TheTillAsksForTheSumOfTheTagsAndTakesNoNoteWorthMore)
{
    play("level 13");
    int due = 0;
    for (const char* toy : {"TSV_Shop_items_2.png", "TSV_Shop_items_7.png"}) {
        due += priceOnTag(toy);
        play(named(R"(drag "{}" "ToyShopView_Basket_2.png")", toy));
    }
    const auto expectDue = [&] { play(named(R"(expect text "TOTAL PAY : {}")", due)); };
    play(R"(wait 1
            tap "Toyshop_CheckOut.png"
            wait 1.1)");
    expectDue();

    // Fives are paid while more than 5 is due, say 12, 7, 2. At most 5 is then left, so the ten
    // must be refused.
    while (due > 5) {
        play("drag 580 695 314 264\nwait 0.6");
        due -= 5;
        expectDue();
    }
    play("drag 460 695 101 400"); // a ten
    expectDue();
}

} // namespace
} // namespace sunny
