// The tools of the repair bench. A tap in the panel brings one out, a second touch takes it, and dropped on its work it
// does the rest by itself; only the scrubber is worked by hand.
#include "levels/toys/workshop/toy_repair_view.h"
#include "platform/particles/particle_emitter.h"

#include <algorithm>

namespace sunny {
namespace {

/// The drill and the scrubber are mostly cord and hose: their centres hang far below and to the right of the finger.
constexpr Point toolRest{812, 281};
constexpr Point drillGrip{300, -480};
constexpr Point scrubberGrip{300, -440};
/// Where the hand shows the drill and the scrubber waiting at the tool rest: on their handles.
constexpr Point drillHandle{623, 855};
constexpr Point scrubberHandle{623, 675};

constexpr Point needleFirstSpot{698, 845};
constexpr Point tearInEar[] = {{621, 707}, {652, 663}, {669, 615}};
/// The hand runs along the tear, from its lower end.
constexpr Point earSweep[] = {{487, 602}, {507, 602}};

constexpr std::array<Point, 4> screwTargets{{{217, 420}, {316, 402}, {458, 403}, {546, 421}}};

/// For each screw, where the drill is held before and after a push.
struct DrillStroke {
    Point back;
    Point in;
};
// These are points for the grip, not for the picture's centre: drill() adds drillGrip, so the
// first {303, 428} puts the centre at {603, -52}.
constexpr DrillStroke drillStrokes[] = {
    {{303, 428}, {292, 424}}, {{403, 412}, {392, 406}}, {{548, 415}, {534, 404}}, {{629, 429}, {622, 428}}};

Point screwHome(std::size_t screw)
{
    return {74 + 80 * screw, 300};
}

} // namespace

// Finds the row of the current job. Job::Piece has no row and the result of the search is
// dereferenced as it is, so call this only while the job is a tool; a new tool job needs a row
// before the methods below can handle it.
const Toy_Repair_View::ToolRules& Toy_Repair_View::rules() const
{
    using enum Job;
    using enum Rest;
    using enum Mark;
    using enum ComeBack;
    using View = Toy_Repair_View;
    // clang-format off
    static constexpr ToolRules tools[] = {
        {.job = Glue, .rest = GlueSpot, .worksOn = GluedPiece, .handAtWork = GluedPiece, .work = &View::glue,
         .lowersOnMiss = false, .comeBack = Bounce},
        {.job = Stitch, .rest = GlueSpot, .shownFirstAt = needleFirstSpot, .worksOn = Body, .handAtWork = Ear,
         .work = &View::stitch, .soundsOnMiss = false},
        {.job = Screws, .rest = ScrewHome, .worksOn = ScrewMark, .handAtWork = ScrewMark, .work = &View::fitScrew,
         .comeBack = Bounce},
        {.job = Drill, .rest = ToolRest, .grip = drillGrip, .handAtRest = drillHandle, .worksOn = FirstScrewMark,
         .handAtWork = FirstScrewMark, .byItsEnd = true, .work = &View::drill, .comeBack = AtOnce},
        // The scrubber works as it is rubbed, never by a drop.
        {.job = Scrub, .rest = ToolRest, .grip = scrubberGrip, .handAtRest = scrubberHandle, .worksOn = Dirt,
         .handAtWork = Dirt, .lowersOnMiss = false, .comeBack = AtOnce},
        {.job = Hammer, .rest = GlueSpot, .worksOn = Dent, .handAtWork = Dent, .work = &View::hammer},
        {.job = Pump, .rest = GlueSpot, .worksOn = Body, .handAtWork = Dent, .work = &View::pump,
         .soundsOnMiss = false},
    };
    // clang-format on
    return *std::ranges::find(tools, job(), &ToolRules::job);
}

void Toy_Repair_View::addTools()
{
    glueTube = addImage("TRV_Glue_1.png", glueHome, 10);
    glueBlob = glueTube->addImage("TRV_Glue_2.png", {5, 5});
    glueBlob->setScale(0);
    contactDot = addImage("dot_dummy.png", glueHome, -1);
    showerEmitter = addEmitter(this, "showerParticles.plist", offStage, heldToolZ + 10);
    showerEmitter->setEndless();
    water = add<ThrottledSound>(0, ThrottledSound::AtWindowEnd::Cut);

    // The screws are built only if Screws is the job at the time of this call. The drill later
    // aims at their marks, so a toy that needs both must list Screws first, as the train does.
    if (job() != Job::Screws)
        return;
    for (std::size_t i = 0; i < screws.size(); ++i) {
        // A screw is two pictures: a loose one that slides in from 1000 to the left and is
        // dragged, and a mark fixed at its target. The mark is unseen at first, faint once the
        // screw is taken and solid once it is fitted.
        screws[i] = {addImage(usePicture(2), screwHome(i) - Point{1000, 0}, 2),
                     addImage(usePicture(2), screwTargets[i], 2)};
        screws[i].loose->setScale(2);
        screws[i].mark->setOpacity(0);
    }
}

ImageNode* Toy_Repair_View::tool() const
{
    if (job() == Job::Glue)
        return glueTube;
    return job() == Job::Screws ? screws[screwIndex].loose : usePictures[step];
}

ImageNode* Toy_Repair_View::node(Mark mark) const
{
    switch (mark) {
    case Mark::GluedPiece: return usePictures[toy.glue->piece];
    case Mark::Body: return toyBody;
    case Mark::ScrewMark: return screws[screwIndex].mark;
    case Mark::FirstScrewMark: return screws.front().mark;
    case Mark::Dirt: return dirt;
    case Mark::Dent: return dent;
    // The ear is a stretch that the hand sweeps along, with no node to return. pointAtWork() deals
    // with it before asking here, and no row has it as worksOn, so the null never reaches an
    // overlap test.
    case Mark::Ear: break;
    }
    return nullptr;
}

Point Toy_Repair_View::toolHome() const
{
    switch (rules().rest) {
    case Rest::GlueSpot: return glueSpot;
    case Rest::ToolRest: return toolRest;
    case Rest::ScrewHome: return screwHome(screwIndex);
    }
    return glueSpot;
}

void Toy_Repair_View::pointAtTool()
{
    pointAt(rules().handAtRest.value_or(toolHome()));
}

void Toy_Repair_View::pointAtWork()
{
    // Hidden first, because glue with hinted off, as for the jack-in-the-box, gets no new hand,
    // and the one at the tube would otherwise stay.
    hint->HideHandHint();
    const Mark mark = rules().handAtWork;
    if (mark == Mark::Ear)
        hint->TwoWayHint(0.5f, earSweep[0], earSweep[1]);
    else if (mark != Mark::GluedPiece || toy.glue->hinted)
        pointAt(node(mark)->position());
}

void Toy_Repair_View::bringOutTool()
{
    playEffect("tap.mp3");
    whereabouts = Whereabouts::Waiting;
    if (job() == Job::Screws) {
        for (std::size_t i = 0; i < screws.size(); ++i)
            screws[i].loose->run(backOut(moveTo(screwHome(i), 0.5f)));
    } else {
        tool()->setPosition(rules().shownFirstAt.value_or(toolHome()));
        tool()->setOpacity(255);
    }
    pointAtTool();
}

void Toy_Repair_View::takeTool()
{
    whereabouts = Whereabouts::Busy;
    pickUp(tool(), toolHome(), rules().grip);
    if (job() == Job::Screws) {
        screws[screwIndex].mark->setDrawOrder(heldToolZ);
        screws[screwIndex].mark->setOpacity(faint);
    } else {
        tool()->setDrawOrder(heldToolZ);
    }
    showerEmitter->setVisible(job() == Job::Scrub);
    pointAtWork();
}

// Overlap decides between work and a miss. The drill is judged by contactDot, since the centre of
// its picture is far from the finger; the other tools are judged by their own picture. The
// scrubber has no work method, so letting it go counts as a miss wherever it lands.
void Toy_Repair_View::dropTool()
{
    const ToolRules& tool = rules();
    const ImageNode* end = tool.byItsEnd ? contactDot : this->tool();
    if (tool.work && end->overlaps(node(tool.worksOn)))
        (this->*tool.work)();
    else
        returnTool();
}

void Toy_Repair_View::returnTool()
{
    const ToolRules& missed = rules();
    if (missed.soundsOnMiss)
        playEffect("put.mp3");
    if (missed.lowersOnMiss)
        tool()->setDrawOrder(2);
    pointAtTool();

    switch (missed.comeBack) {
    case ComeBack::AtOnce:
        drag.release()->setPosition(toolHome());
        whereabouts = Whereabouts::Waiting;
        break;
    case ComeBack::Bounce: sendBack(backOut(moveTo(toolHome(), 0.5f)), Whereabouts::Waiting); break;
    case ComeBack::Glide: sendBack(moveTo(toolHome(), 0.3f), Whereabouts::Waiting); break;
    }
}

// Two chains run side by side, on the tube and on the drop that is its child. The tube arrives at
// 0.5 seconds; the drop has grown by 0.8 and faded by 1.0, when the tube sets off home. So
// glueDone() runs while the tube is still on its way, and the squelch comes at 0.8 or 1.0.
void Toy_Repair_View::glue()
{
    putToWork()->run(chain(moveTo(toy.glue->tubePosition, 0.5f), wait(0.5f), moveTo(glueHome, 0.5f)));
    glueBlob->run(chain(wait(toy.glue->squelchesEarly ? 0.8f : 1), sound("4.cream put.mp3")));
    glueBlob->run(chain(wait(0.5f), scaleTo(1, 0.3f), fadeOut(0.2f), call(this, &Toy_Repair_View::glueDone)));
}

void Toy_Repair_View::glueDone()
{
    // The last toy does not go through finishToy(): the flag is set and the timer of particles
    // restarted instead, and no stars burst here.
    if (toyNumber == lastToy) {
        particles->phaseFlag = true;
        particles->ResetTimer();
        return;
    }
    finishToy();
    particles->burstAt(usePictures[toy.glue->piece]->position());
}

void Toy_Repair_View::stitch()
{
    ImageNode* needle = putToWork();
    needle->setDrawOrder(2);
    // The needle is captured because tool() depends on step; asked for after nextStep(), it could
    // name another node.
    needle->run(chain(moveAlong(tearInEar), hide(), call([this, needle] {
                          toyBody->setPicture(usePicture(4));
                          particles->burstAt(needle->position());
                          nextStep();
                      })));
}

void Toy_Repair_View::fitScrew()
{
    putToWork()->run(chain(together(moveTo(screwTargets[screwIndex], 0.5f), scaleTo(1, 0.5f)), hide(),
                           call(this, &Toy_Repair_View::screwFitted)));
}

void Toy_Repair_View::screwFitted()
{
    screws[screwIndex].mark->setOpacity(255);
    // Screws 0 to 2 lead on to another, so whereabouts goes back to Waiting to let it be taken.
    // After the fourth, screwIndex is 4, past the end, so nextStep() has to leave the Screws job
    // before tool() or ScrewMark is asked for again.
    if (++screwIndex < screws.size()) {
        whereabouts = Whereabouts::Waiting;
        pointAtTool();
        return;
    }
    particles->burstAt(screwTargets[1]);
    nextStep();
}

void Toy_Repair_View::drill()
{
    // Two pushes of 0.8 seconds at each of four screws make 6.4 seconds. The sound beside them
    // repeats for about 5.6, and whatever still plays is cut by drillDone.
    std::vector<Action> pushes;
    for (const auto& [back, in] : drillStrokes)
        pushes.push_back(repeat(2, chain(moveTo(back + drillGrip, 0.5f), moveTo(in + drillGrip, 0.3f))));
    const auto drillDone = [this] {
        stopAllEffects();
        nextStep();
        particles->burstAt(screwTargets.back());
    };

    ImageNode* held = putToWork();
    held->run(repeat(8, chain(soleSound("drill2.mp3"), wait(0.7f))));
    held->run(chain(chain(std::move(pushes)), call(drillDone), moveTo(offStage, 0.5f)));
}

void Toy_Repair_View::scrubAt(Point touch)
{
    showerEmitter->setPosition(touch + Point{60, -45});
    if (!contactDot->overlaps(dirt))
        return;
    if (!rubAway(dirt, 2)) {
        water->play("water.mp3", 5.09f);
        return;
    }
    stopShower();
    particles->burstAt(dirt->position());
    drag.release()->run(moveTo(offStage, 0.2f));
    nextStep();
}

// Parked as well as hidden: takeTool() shows the emitter before scrubAt() first places it, and it
// would otherwise appear where the last rubbing ended.
void Toy_Repair_View::stopShower()
{
    showerEmitter->setVisible(false);
    showerEmitter->setPosition(offStage);
}

// A blow takes 0.6 seconds; the first leaves the dent at opacity 130, the second at 0. The dent is
// made clear rather than removed, so its position still serves for the stars, and for the hand
// when the pump follows.
void Toy_Repair_View::hammer()
{
    const auto blow = [this](int dentOpacity) {
        return chain(rotateTo(5, 0.3f), soleSound("hammer.mp3"), rotateTo(-5, 0.3f), call([this, dentOpacity] {
                         stopAllEffects();
                         dent->setOpacity(dentOpacity);
                     }));
    };
    const Action cheer = call([this] { particles->burstAt(dent->position()); });
    const Action leave = moveTo(glueHome, 0.5f);

    putToWork()->run(chain(moveTo(dent->position() + Point{50, 0}, 0.5f), blow(130), blow(0),
                           toy.cheersDentEarly ? chain(cheer, leave) : chain(leave, cheer),
                           call(this, &Toy_Repair_View::nextStep)));
}

// The tyre is added unseen, shows at 125 from the first stroke and turns solid after the second.
// Its spot and the pump's are fixed for the car, the one toy with a Pump job; another would need
// its own.
void Toy_Repair_View::pump()
{
    ImageNode* tyre = addImage(usePicture(3), {508, 389}, 5);
    tyre->setOpacity(0);
    const auto inflate = [tyre] {
        tyre->setOpacity(125);
        stopAllEffects();
    };
    const auto full = [this, tyre] {
        particles->burstAt(tyre->position());
        tyre->setOpacity(255);
    };
    const Action stroke = chain(scaleTo({1, 0.9f}, 0.5f), soleSound("airpump.mp3"), scaleTo(1, 0.5f), call(inflate));

    putToWork()->run(chain(moveTo({597, 430}, 0.5f), repeat(2, stroke), call(full), moveTo(glueHome, 0.5f),
                           call(this, &Toy_Repair_View::nextStep)));
}

} // namespace sunny
