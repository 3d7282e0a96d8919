/*
 * Registers the worker skin screen with reflection, on top of the shared skin screen template.
 */
#include "ui/screens/skins/worker_menu.h"

#include "engine/reflection/type_builder.h"

namespace Menus {

void WorkerMenu::Describe(Engine::TypeBuilder<WorkerMenu>& type) {
    type.Name("Menus.WorkerMenu").Base<SkinMenu<WorkerMenu, WorkerSkinInfos>>();
}

}  // namespace Menus
