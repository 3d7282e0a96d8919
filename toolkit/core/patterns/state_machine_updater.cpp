/*
 * Describes the relay component to reflection, with the auto-initialized singleton as its base;
 * the relaying is inline in the header.
 */
#include "toolkit/core/patterns/state_machine_updater.h"

namespace BriskTools::Core::DesignPatterns::Helpers {

void StateMachineUpdater::Describe(Engine::TypeBuilder<StateMachineUpdater>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Helpers.StateMachineUpdater")
        .Base<SingletonAutoInitialize<StateMachineUpdater>>();
}

}  // namespace BriskTools::Core::DesignPatterns::Helpers
