/*
 * Hands assets made in code to the content library and copies an asset by writing its fields to
 * Json and reading them back.
 */
#include "engine/scene/asset.h"

#include "engine/content/content.h"

namespace Engine {

void Asset::Describe(TypeBuilder<Asset>& type) {
    type.Name("Engine.Asset");
}

void Asset::Adopt(Asset* asset) {
    ContentLibrary::Get().Adopt(asset);
}
void Asset::Discard(Asset* asset) {
    if (asset) ContentLibrary::Get().Discard(asset);
}

Asset* Asset::Copy() const {
    if (!type_ || !type_->createEntity) return nullptr;
    auto* copy = dynamic_cast<Asset*>(type_->createEntity());
    if (!copy) return nullptr;
    copy->name_ = name_;
    copy->type_ = type_;
    WriteContext w;
    ReadContext r;
    r.strict = false;
    // The casts go through Entity so that the void pointer addresses the Entity part on both the
    // writing and the reading side.
    Json fields = WriteFields(*type_, static_cast<const void*>(static_cast<const Entity*>(this)), w);
    ReadFields(*type_, static_cast<void*>(static_cast<Entity*>(copy)), fields, r);
    Adopt(copy);
    return copy;
}

}  // namespace Engine
