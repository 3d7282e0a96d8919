#pragma once
// Currency: one kind of money, with the looks it takes in the UI and in the
// world. Balances, events and piles address a currency by its index in the
// vault's table, so the order of that table is part of the save format.

#include <vector>

#include "engine/maths/maths.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace BriskTools::Vault {

class CurrencyCollectible;

class Currency final : public Engine::Asset {
public:
    /// One look of the currency; entry 0 is the default, others are chosen by a visual index.
    struct CollectibleInfo {
        static void Describe(Engine::TypeBuilder<CollectibleInfo>& type);
        /// Shown in the UI; its name is also the inline sprite name of price texts.
        Engine::Ref<Engine::Sprite> Icon;
        /// A plain 3D visual.
        Engine::Ref<Engine::SceneObject> Template;
        /// A pickable item of this currency.
        Engine::Ref<CurrencyCollectible> Collectible;
        /// Colour of the placeholder cube used when Template is empty.
        Engine::Color Color = Engine::Color::White();
    };

    static void Describe(Engine::TypeBuilder<Currency>& type);

    /// The look at a visual index, or null when there is none.
    const CollectibleInfo* Info(int visualIndex) const;

    std::vector<CollectibleInfo> CollectibleInfos;
    /// Balance displays hide the row while the balance is not above 0.
    bool hideIfZero = true;
};

}  // namespace BriskTools::Vault
