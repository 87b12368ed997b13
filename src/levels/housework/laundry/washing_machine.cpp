/*
 * Shows the state of the machine by swapping, hiding and turning the pictures laid over its body.
 * It keeps no state besides these pictures and does not check the order of calls; the view's steps
 * see to that. `startWash` swaps the bundle in the drum for a spinning picture, and `endWash` must
 * follow to bring the bundle and the dark lamp back.
 */
#include "levels/housework/laundry/washing_machine.h"

#include "platform/action/actions.h"
#include "platform/audio/audio_player.h"

namespace sunny {
namespace {

constexpr std::string_view closedDoor = "CW_WashingMachineDoorClose.png";
constexpr std::string_view darkLamp = "CW_WashingMachineDoorOFF.png";

} // namespace

WashingMachine::WashingMachine()
    : ImageNode("CW_WashingMachine.png"), drumWindow(addImage("CW_WashingMachineEngine.png", {219, 251})),
      drumLoad(addImage(loads[Coloured].bundlePicture(), {219, 251})), machineDoor(addImage(closedDoor, {211, 248})),
      drawerOpen(addImage("CW_WashingMachinePowerBoxOpen.png", {91, 426})),
      drawerPowder(addImage("CW_WashingMachinePowder.png", {92, 442})), powerLamp(addImage(darkLamp, {210, 447}))
{
    emptyDrum();
    // The shut drawer is just transparent. It keeps its place, and `isOnDrawer` measures against
    // it to open it.
    drawerOpen->setOpacity(0);
    drawerPowder->setOpacity(0);
}

void WashingMachine::openDoor()
{
    machineDoor->setPicture("CW_WashingMachineDoorOpen.png");
    playEffect("WMDoor.mp3");
}

void WashingMachine::shutDoor()
{
    machineDoor->setPicture(closedDoor);
    playEffect("WMDoor.mp3");
}

void WashingMachine::fillDrum(const Load& load)
{
    drumLoad->setPicture(load.bundlePicture());
    drumLoad->setVisible(true);
}

void WashingMachine::openDrawer()
{
    drawerOpen->setOpacity(255);
    playEffect("TV_Move.mp3");
}

void WashingMachine::fillDrawer()
{
    // The wait covers the 0.5 seconds that the powder box needs to reach its pouring place.
    drawerPowder->run(chain(wait(0.5f), fadeIn(1)));
}

void WashingMachine::shutDrawer()
{
    drawerOpen->setOpacity(0);
    drawerPowder->stopActions(); // the powder may still be running in
    // This must follow the stop, or the fade would bring the powder back over the shut drawer.
    drawerPowder->setOpacity(0);
    playEffect("TV_Move.mp3");
}

void WashingMachine::startWash(const Load& load)
{
    powerLamp->setPicture("CW_WashingMachineDoorON.png");
    drumLoad->setPicture(load.picture("ClothesSpin"));
    // Six whole turns in 6 seconds, one a second, so the load ends at the angle it started from.
    // While this action runs, `isSpinning` is true.
    drumLoad->run(rotateBy(6 * 360, washSeconds));
    playEffect("washing_machine1.mp3");
}

void WashingMachine::endWash(const Load& load)
{
    powerLamp->setPicture(darkLamp);
    // Puts the still bundle back in place of the spinning picture.
    fillDrum(load);
}

} // namespace sunny
