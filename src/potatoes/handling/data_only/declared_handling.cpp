/*
 * Declares the peel machine, sack and vacuum component types to the registry passed in, one call a
 * type, and keeps no state of its own.
 */
#include "potatoes/handling/data_only/declared_handling.h"

#include "engine/scene/component_registry.h"
#include "potatoes/handling/data_only/peel_machine.h"
#include "potatoes/handling/data_only/sack_machines.h"
#include "potatoes/handling/data_only/vacuum.h"

void RegisterDeclaredHandling(ComponentRegistry& registry) {
    // A type added to the included headers needs its own line here, as nothing in this function
    // finds types by itself.
    registry.Declare<PotatoPeelMachine>();
    registry.Declare<PotatoPeelMachineCrank>();
    registry.Declare<PotatoPeelMachineMotor>();
    registry.Declare<PotatoPeelMachineAudio>();
    registry.Declare<PotatoCollector>();
    registry.Declare<VacuumHandling>();
    registry.Declare<VacuumAudio>();
    registry.Declare<VacuumSuctionEffect>();
    registry.Declare<Flamethrower>();
    registry.Declare<PotatoPackager>();
    registry.Declare<PotatoWheelbarrow>();
    registry.Declare<WagonWheels>();
    registry.Declare<SackGantry>();
    registry.Declare<SackCableway>();
    registry.Declare<SackJiggle>();
    registry.Declare<WheelbarrowIntake>();
}
