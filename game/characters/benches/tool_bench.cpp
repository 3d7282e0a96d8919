#include "game/characters/benches/tool_bench.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage::Tools {

void ToolBench::Describe(Engine::TypeBuilder<ToolBench>& type) {
    type.Name("Garage.Tools.ToolBench").Base<Engine::Component>();
    type.Field("ToolType", &ToolBench::ToolType);
}

std::string ToolBench::ToolName() const {
    static constexpr std::string_view kBench = "ToolBench";
    std::string name = GetObject().Name();
    for (size_t at = name.find(kBench); at != std::string::npos; at = name.find(kBench, at))
        name.erase(at, kBench.size());
    return name;
}

}  // namespace Garage::Tools
