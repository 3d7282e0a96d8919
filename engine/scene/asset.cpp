#include "engine/scene/asset.h"

namespace Engine {

void Asset::Describe(TypeBuilder<Asset>& type) {
    type.Name("Engine.Asset");
}

}  // namespace Engine
