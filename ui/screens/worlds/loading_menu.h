#pragma once
// LoadingMenu: the plain cover shown at once while a world loads; its look
// is all in its template.
#include "ui/framework/menu.h"

namespace Menus {

class LoadingMenu final : public BriskTools::Menus::MenuOf<LoadingMenu> {
public:
    static void Describe(Engine::TypeBuilder<LoadingMenu>& type);
};

}  // namespace Menus
