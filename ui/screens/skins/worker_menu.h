#pragma once
// WorkerMenu: the worker skin screen. A worker describes the three cards of
// its next level with SkinInfos: the speed it would walk at (not shown), the
// skin's text, shown as it stands, and its picture.
#include <string>

#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "ui/screens/skins/skin_menu.h"

namespace Menus {

struct WorkerSkinInfos {
    float speed = 0;
    std::string text;
    Engine::Ref<Engine::Sprite> overview;
};

class WorkerMenu final : public SkinMenu<WorkerMenu, WorkerSkinInfos> {
public:
    static void Describe(Engine::TypeBuilder<WorkerMenu>& type);
    static void FillCard(Garage::SkinButton& card, const SkinInfos& info) { card.SetValue(info.text); }
};

}  // namespace Menus
