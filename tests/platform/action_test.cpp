/*
 * Checks actions, timers and posted tasks by stepping the game through frames of known length. The
 * fixture hangs a Counter two levels below the stage, so that a test can remove its parent, and
 * callbacks leave their mark in the Counter's one number. Tests start actions or arm timers, run
 * some frames, and compare position, scale or count with values worked out by hand.
 */
#include "platform/action/actions.h"
#include "platform/platform_fixture.h"

namespace sunny {
namespace {

// Ones and tens share one field, so a single number tells which callbacks ran: 31 is three tens
// and a one.
struct Counter : Node {
    void count() { ++counted; }
    void countTens() { counted += 10; }
    // Arms its own timer from inside its callback. This only works because a delay of 0 means the
    // next frame; within the same frame it would go on without end.
    void countAndRearm()
    {
        count();
        after(0, &Counter::countAndRearm);
    }
    void removeParent()
    {
        // The node leaves the tree here and then still writes to its own field, so it has to stay
        // alive until the callback returns.
        parent()->removeFromParent();
        count();
    }

    int counted = 0;
};

struct Actions : PlatformFixture {
    void SetUp() override
    {
        start();
        node = stage().add<Node>()->add<Counter>();
    }

    Action count() const { return call(node, &Counter::count); }

    Counter* node = nullptr;
};

TEST_F(Actions, TweensStartFromTheValueAtTheirStartAndLandExactlyOnTime)
{
    node->run(chain(wait(0.5f), together(moveTo({100.1, 33.3}, 1), scaleTo(0.7f, 1), fadeTo(55, 1))));
    // Set while the chain is still waiting, so the tween must start from here and not from where
    // the node was when run was called. Halfway, x is (50.1 + 100.1) / 2 = 75.1, and opacity,
    // going from 255 to 55, is 155.
    node->setPosition({50.1, 13.3});
    runFor(1);
    EXPECT_THAT(node->position(), IsAt(75.1f, 23.3f));
    EXPECT_EQ(node->opacity(), 155);
    // Thirty frames are the remaining half second; the node must be busy up to the very last.
    runFrames(29);
    EXPECT_TRUE(node->isBusy());
    runFrames(1);
    EXPECT_FALSE(node->isBusy());
    EXPECT_EQ(node->position(), Point(100.1, 33.3));
    EXPECT_EQ(node->scale(), Point(0.7, 0.7));
    EXPECT_EQ(node->opacity(), 55);
}

TEST_F(Actions, EasingsKeepToTheirShapesAndLandExactly)
{
    const Action move = moveTo({100, 0}, 1);
    const struct {
        const char* name;
        Action action;
        bool undershoots, overshoots, earlyLead;
    } easings[] = {
        {"backIn", backIn(move), true, false, false},        {"backOut", backOut(move), false, true, true},
        {"backInOut", backInOut(move), true, true, false},   {"elasticIn", elasticIn(move), true, false, false},
        {"elasticOut", elasticOut(move), false, true, true}, {"bounceInOut", bounceInOut(move), false, false, false},
        {"easeOut", easeOut(move, 2), false, false, true},   {"easeInOut", easeInOut(move, 2), false, false, false}};
    for (const auto& easing : easings) {
        SCOPED_TRACE(easing.name);
        // The last easing left the node at 100, so it has to go back for the next.
        node->setX(0);
        node->run(easing.action);
        std::vector<float> path;
        // Notes x after each frame, including the one that ends the action: 60 entries for one
        // second.
        for (; node->isBusy(); path.push_back(node->x()))
            runFrames(1);
        ASSERT_EQ(path.size(), 60U);
        EXPECT_EQ(std::ranges::min(path) < -1, easing.undershoots);
        EXPECT_EQ(std::ranges::max(path) > 101, easing.overshoots);
        // Entry 14 is the fifteenth frame, a quarter of the time, where an even move would be at
        // 25.
        EXPECT_EQ(path[14] > 25, easing.earlyLead);
        EXPECT_EQ(path.back(), 100);
    }
}

TEST_F(Actions, MovesAndTurnsAddToOneAnotherAndToOutsideChanges)
{
    node->run(moveBy({100, 0}, 1));
    node->run(jumpBy({0, 10}, 40, 1, 1));
    node->run(rotateBy(360, 1));
    node->run(rotateBy(40, 0.5f));
    runFor(0.5);
    // Halfway, y has 5 of the 10 from the jump's own travel plus its full height of 40.
    EXPECT_THAT(node->position(), IsAt(50, 45));
    // The outside push must survive: 50 + 1000 + the remaining 50 gives 1100.
    node->setX(node->x() + 1000);
    runFor(0.5);
    EXPECT_THAT(node->position(), IsAt(1100, 10));
    EXPECT_NEAR(node->rotation(), 400, 0.01);
}

TEST_F(Actions, AShapeKeepingScaleLeavesASquashedNodeSquashedAndAFlatOneRound)
{
    node->setScale({1, 0.8f});
    node->run(chain(scaleKeepingShape(0.9f, 0.5f), scaleKeepingShape(1, 0.5f)));
    runFor(0.5);
    // The height stays at 0.8 of the width: 0.9 × 0.8 = 0.72, and later 0.95 × 0.8 = 0.76.
    EXPECT_THAT(node->scale(), IsAt(0.9f, 0.72f));
    runFor(0.25);
    EXPECT_THAT(node->scale(), IsAt(0.95f, 0.76f));
    runFor(0.25);
    EXPECT_THAT(node->scale(), IsAt(1, 0.8f));

    // A scale of 0 has no proportion to keep, so both sides grow to 1.
    node->setScale(0);
    node->run(scaleKeepingShape(1, 0.5f));
    runFor(0.5);
    EXPECT_THAT(node->scale(), IsAt(1, 1));
}

TEST_F(Actions, RotateToGoesTheShortWay)
{
    node->setRotation(350);
    node->run(rotateTo(30, 1));
    runFor(0.5);
    // The short way is 40 up, so halfway is 370, which the remainder turns into 10. The long way
    // would be at 190.
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 10, 0.01);
}

TEST_F(Actions, AnInstantStepRunsExactlyOnce)
{
    const struct {
        const char* name;
        Action action;
        int times;
    } cases[] = {{"alone", count(), 1},
                 {"in a longer group", together(count(), wait(0.5f)), 1},
                 {"between steps shorter than a frame", chain(wait(0.01f), count(), wait(0.01f), count()), 2},
                 {"repeated within a frame", repeat(7, chain(wait(0.01f), count())), 7},
                 {"ending a nested chain", chain(together(later(0.2f, [this] { node->count(); }), wait(0.3f))), 1},
                 {"for ever", forever(wait(0.25f), count()), 4},
                 {"for ever and instant: once a frame", forever(count()), 10}};
    for (const auto& each : cases) {
        node->counted = 0;
        node->run(each.action);
        // Ten frames of 0.1 s make one second: a wait of 0.25 s fits four times, and seven rounds
        // of 0.01 s fit within one frame.
        for (int frame = 0; frame < 10; ++frame)
            game->tick(0.1);
        EXPECT_EQ(node->counted, each.times) << each.name;
        // The endless cases would otherwise go on counting into the next one.
        node->stopActions();
    }
}

TEST_F(Actions, StoppingSparesTimersAndChildrenAndWorksFromInside)
{
    Node* child = node->add<Node>();
    child->run(wait(1));
    node->after(0.5f, &Counter::countTens);
    node->run(blink(1, 1));
    // At 0.1 s this chain stops itself and the chain below, which is due in the same frame.
    // Neither count may run, so only the timer's ten is left at the end.
    node->run(chain(wait(0.1f), call([this] {
                        node->stopActions();
                        node->run(moveTo({5, 5}, 0));
                    }),
                    count()));
    node->run(chain(wait(0.1f), count()));
    EXPECT_EQ(node->runningActions(), 3) << "they count from the moment they are added";

    runFor(0.5);
    EXPECT_EQ(node->counted, 10);
    EXPECT_EQ(node->position(), Point(5, 5));
    EXPECT_TRUE(node->isVisible()) << "a stopped blink does not leave it hidden";
    EXPECT_TRUE(child->isBusy());
}

TEST_F(Actions, ArmingAPendingTimerRestartsItAndZeroIsTheNextFrame)
{
    node->after(1, &Counter::count);
    node->every(0.5f, &Counter::countTens);
    runFor(0.5);
    // Arming again at 0.5 s moves the call from 1 s to 1.5 s. After 59 frames only two tens are
    // there; the next frame brings the third ten and the one.
    node->after(1, &Counter::count);
    runFrames(59);
    EXPECT_EQ(node->counted, 20);
    runFrames(1);
    EXPECT_EQ(node->counted, 31);

    node->cancel(&Counter::countTens);
    node->after(0, &Counter::countAndRearm);
    runFor(1);
    EXPECT_EQ(node->counted, 31 + 60);
}

TEST_F(Actions, ACallbackMayRemoveItsOwnParent)
{
    int ranAfterRemoval = 0;
    node->after(0.1f, &Counter::removeParent);
    node->run(later(0.2f, [&] { ++ranAfterRemoval; }));
    auto* other = stage().add<Node>()->add<Counter>();
    // Here the removal happens in the middle of a chain, and the step after it must not run.
    other->run(chain(call(other, &Counter::removeParent), call([&] { ++ranAfterRemoval; })));
    runFor(1);
    EXPECT_TRUE(stage().childNodes().empty());
    EXPECT_EQ(ranAfterRemoval, 0);
}

TEST_F(Actions, NeitherAStallNorAPauseJumpsAhead)
{
    node->run(moveBy({100, 0}, 1));
    // A frame of 30 s would finish the move if taken at its word. With the paused 5 s and one more
    // frame, x must still be under 15, less than 0.15 s of movement.
    game->tick(30);
    scenes().pause();
    runFor(5);
    scenes().resume();
    runFrames(1);
    EXPECT_GT(node->x(), 0);
    EXPECT_LT(node->x(), 15);
}

int hostReports = 0;
void countHostReport()
{
    ++hostReports;
}

TEST_F(Actions, ATaskPostedOnceRunsOnceAFrameHoweverOftenItIsPosted)
{
    hostReports = 0;
    for (int i = 0; i < 1000; ++i)
        game->postOnce(countHostReport);
    EXPECT_EQ(hostReports, 0) << "posted tasks wait for the frame";
    runFrames(1);
    EXPECT_EQ(hostReports, 1);
    game->postOnce(countHostReport);
    // Two frames but only one post, so the count rises by one.
    runFrames(2);
    EXPECT_EQ(hostReports, 2) << "once it has run it can be posted again";
}

} // namespace
} // namespace sunny
