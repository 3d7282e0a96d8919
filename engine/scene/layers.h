#pragma once
// Layer names. The asset "LayerNames" lists the name of each of the 32
// layers by index; an empty entry is an unnamed layer. Layer 0 is "Default"
// unless the list names it otherwise.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

class LayerNames final : public Asset {
public:
    static void Describe(TypeBuilder<LayerNames>& type);
    static constexpr const char* kAssetName = "LayerNames";
    static constexpr int kLayerCount = 32;

    /// The index of the named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; empty when unnamed or out of range.
    static std::string LayerToName(int layer);

    std::vector<std::string> names;
};

}  // namespace Engine
