/*
 * Registers a currency and its looks with the type system, and finds the look for a visual index.
 */
#include "game/economy/vault/currency.h"

#include "game/economy/vault/collectible.h"

namespace BriskTools::Vault {

void Currency::CollectibleInfo::Describe(Engine::TypeBuilder<CollectibleInfo>& type) {
    type.Name("BriskTools.Vault.Currency.CollectibleInfo");
    type.Field("Icon", &CollectibleInfo::Icon)
        .Field("Template", &CollectibleInfo::Template)
        .Field("Collectible", &CollectibleInfo::Collectible)
        .Field("Color", &CollectibleInfo::Color);
}

void Currency::Describe(Engine::TypeBuilder<Currency>& type) {
    type.Name("BriskTools.Vault.Currency").Base<Engine::Asset>();
    type.Field("CollectibleInfos", &Currency::CollectibleInfos).Field("hideIfZero", &Currency::hideIfZero);
}

const Currency::CollectibleInfo* Currency::Info(int visualIndex) const {
    // With two looks, 0 and 1 pass while -1 and 2 give null; with no looks even 0 does. The
    // pointer leads into the vector, so growing that may leave it dangling.
    if (visualIndex < 0 || static_cast<size_t>(visualIndex) >= CollectibleInfos.size()) return nullptr;
    return &CollectibleInfos[static_cast<size_t>(visualIndex)];
}

}  // namespace BriskTools::Vault
