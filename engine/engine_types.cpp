#include "engine/engine_types.h"

#include "engine/reflection/type_info.h"
#include "engine/scene/asset.h"
#include "engine/scene/transform.h"

namespace Engine {

void RegisterEngineTypes() {
    TypeRegistry::Register<Component>();
    TypeRegistry::Register<Transform>();
    TypeRegistry::Register<Asset>();
}

}  // namespace Engine
