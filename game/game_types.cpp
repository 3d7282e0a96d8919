#include "game/game_types.h"

#include "engine/reflection/type_info.h"
#include "game/economy/vault/collectible.h"
#include "game/economy/vault/currency.h"
#include "game/economy/vault/vault.h"
#include "toolkit/toolkit_types.h"

namespace Garage {

void RegisterGameTypes() {
    BriskTools::RegisterToolkitTypes();

    using Engine::TypeRegistry;
    // Economy: the vault, its currencies and the money items.
    TypeRegistry::Register<BriskTools::Vault::Currency>();
    TypeRegistry::Register<BriskTools::Vault::VaultSaveData>();
    TypeRegistry::Register<BriskTools::Vault::Vault>();
    TypeRegistry::Register<Collectible>();
    TypeRegistry::Register<BriskTools::Vault::CurrencyCollectible>();
}

}  // namespace Garage
