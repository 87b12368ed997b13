/*
 * Plays the story as a chain of taps: the first swaps the closed book for the open one, and later
 * ones turn its pages. Both paths meet in readOut, which celebrates, records the page and starts
 * its rhyme after a short delay. The child fidgets on a timer throughout, and happyBusy keeps one
 * celebration from starting on top of another.
 */
#include "levels/bedtime_health/bedtime/book_story_view.h"

namespace sunny {
namespace {

constexpr std::array rhymes{"baba black sheep NEW EDIT.mp3", "Little TeaPot.mp3", "Jack And Jill.mp3"};
constexpr int lastPage = rhymes.size();
/// From one page lying flat to the next.
constexpr int framesPerTurn = 5;
constexpr float fidgetInterval = 2;

bool coinToss()
{
    return randomInt(0, 1) == 1;
}

} // namespace

BookStoryView::BookStoryView(HomeButton home) : BedtimeSubLayer("BookStoryView", std::move(home))
{
    baby = addNursery(this).baby;
    actOut(baby, "Idle");
    every(fidgetInterval, &BookStoryView::Random_animation);

    addBlanket(this);
    addShelf(this).book->setVisible(false); // it is the one in front, to be read
    closedBook = addImage("Sleeping_UseBook.png", onShelf(363, 137));
    openBook = addImage("BV_Book_Animation1.png", onShelf(390, 202));
    openBook->setScale(0.7f);
    openBook->setVisible(false);
    hintLayer->BlinkHint({490, 94}, -1);
}

void BookStoryView::onTouchesBegan(Point touch)
{
    if (!isOpen && closedBook->contains(touch))
        openTheBook();
    else if (pagesTurned + 1 < lastPage && openBook->contains(touch))
        turnPage();
}

void BookStoryView::openTheBook()
{
    isOpen = true;
    hintLayer->HideHint();
    playEffect("Tap button.mp3");
    closedBook->run(chain(pressBounce(0.9f, 0.1f), hide()));
    openBook->run(chain(wait(0.2f), show()));
    readOut(1, 0.3f);
}

void BookStoryView::turnPage()
{
    // Cuts off the previous page's rhyme, so it must come before this turn's own sounds.
    stopAllEffects();
    playEffect("Tap button.mp3");
    // Taken before pagesTurned goes up: the first turn runs frames 1 to 6, the second 6 to 11,
    // each starting on the frame where the last one stopped.
    const int firstFrame = 1 + pagesTurned * framesPerTurn;
    openBook->run(
        frames("BV_Book_Animation{}.png", firstFrame, firstFrame + framesPerTurn, 0.08f, PassedFrames::LetGo));
    ++pagesTurned;
    readOut(pagesTurned + 1, 0.1f);
    if (pageNo == lastPage)
        settingPanel->pulseHome();
}

void BookStoryView::readOut(int page, float burstDelay)
{
    playEffect("Book Open.mp3");
    particles->ResetParticle(false, openBook->position(), burstDelay);
    Happy_Animation();
    // Play_Rhyms takes no argument, so the page reaches it through this field. It must lie between
    // 1 and 3, because at() throws outside the array.
    pageNo = page;
    after(0.5f, &BookStoryView::Play_Rhyms);
}

void BookStoryView::Play_Rhyms()
{
    playEffect(rhymes.at(static_cast<std::size_t>(pageNo - 1)));
}

void BookStoryView::Random_animation()
{
    baby->addAnimation(actingTrack, randomIdleAnimation(), false);
}

void BookStoryView::Happy_Animation()
{
    // A page turned during a celebration gets its rhyme but no second gesture or voice.
    if (happyBusy)
        return;
    happyBusy = true;
    if (coinToss()) {
        actOut(baby, "Smile");
        baby->addAnimation(actingTrack, "Idle_EB", false);
        playEffect(forChild("Boy_Smile.mp3", "Baby_Smile.mp3"));
        after(1.4f, &BookStoryView::reset_happy);
    } else {
        const bool blinks = coinToss();
        actOut(baby, blinks ? "Happy_EB" : "Happy");
        baby->addAnimation(actingTrack, blinks ? "Idle" : "Idle_EB", false);
        playEffect(forChild("Boy_Happy.mp3", "Baby_Happy.mp3"));
        after(2, &BookStoryView::reset_happy);
    }
    every(fidgetInterval, &BookStoryView::Random_animation);
}

} // namespace sunny
