/*
 * Translates between layer numbers and names through a list fetched from the content library on
 * each call, so nothing is cached here and a missing asset leaves just the built-in name of layer
 * 0.
 */
#include "engine/scene/layers.h"

#include "engine/content/content.h"

namespace Engine {

namespace {
const std::vector<std::string>* Table() {
    auto* asset = dynamic_cast<LayerNames*>(ContentLibrary::Get().Resource(LayerNames::kAssetName));
    return asset ? &asset->names : nullptr;
}
}  // namespace

void LayerNames::Describe(TypeBuilder<LayerNames>& type) {
    type.Name("Engine.LayerNames").Base<Asset>();
    type.Field("names", &LayerNames::names);
}

std::string LayerNames::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    const std::vector<std::string>* table = Table();
    if (table && layer < static_cast<int>(table->size()) && !(*table)[layer].empty()) return (*table)[layer];
    return layer == 0 ? "Default" : "";
}

int LayerNames::NameToLayer(std::string_view name) {
    // Unnamed layers read as empty, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    // The lowest index wins when two layers share a name.
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (LayerToName(layer) == name) return layer;
    return -1;
}

}  // namespace Engine
