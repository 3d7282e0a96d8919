/*
 * Stores a material's shader kind and its colours, vectors, floats and textures in four maps keyed
 * by property name. Reads leave the maps alone and give a default for a missing name; the setters
 * add or replace an entry and raise the version, so a holder of an older version number can tell
 * that something was written.
 */
#include "engine/render/material.h"

namespace Engine {

void Material::Describe(TypeBuilder<Material>& type) {
    DescribeEnum<ShaderKind>({{"Lit", ShaderKind::Lit},
                              {"Unlit", ShaderKind::Unlit},
                              {"Transparent", ShaderKind::Transparent},
                              {"Additive", ShaderKind::Additive},
                              {"Sky", ShaderKind::Sky},
                              {"UI", ShaderKind::UI},
                              {"Text", ShaderKind::Text}});
    type.Name("Engine.Material").Base<Asset>();
    type.Field("shader", &Material::shader_)
        .Field("colors", &Material::colors_)
        .Field("vectors", &Material::vectors_)
        .Field("floats", &Material::floats_)
        .Field("textures", &Material::textures_)
        .Field("renderQueue", &Material::renderQueue_);
}

Material& Material::Create(ShaderKind shader, std::string name) {
    Material& m = Asset::Make<Material>(std::move(name));
    m.shader_ = shader;
    return m;
}

Material& Material::Clone() const {
    // The copy's version starts at its own initial value instead of continuing this one's, so
    // version numbers compare only within one material. A property field added to the class has to
    // be copied here too.
    Material& m = Asset::Make<Material>(Name());
    m.shader_ = shader_;
    m.colors_ = colors_;
    m.vectors_ = vectors_;
    m.floats_ = floats_;
    m.textures_ = textures_;
    m.renderQueue_ = renderQueue_;
    return m;
}

std::string_view Material::Canonical(std::string_view name) {
    // The main colour answers to both of its usual names.
    return name == "_Color" ? std::string_view("_BaseColor") : name;
}

Color Material::GetColor(std::string_view name) const {
    auto it = colors_.find(Canonical(name));
    return it == colors_.end() ? Color::White() : it->second;
}
void Material::SetColor(std::string_view name, const Color& c) {
    // The maps' transparent comparator lets reads search with a string_view; only a write has to
    // build a string for the key.
    colors_[std::string(Canonical(name))] = c;
    ++version_;
}
Vector4 Material::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4(0) : it->second;
}
void Material::SetVector(std::string_view name, const Vector4& v) {
    vectors_[std::string(name)] = v;
    ++version_;
}
float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}
void Material::SetFloat(std::string_view name, float v) {
    floats_[std::string(name)] = v;
    ++version_;
}
Texture* Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.Get();
}
void Material::SetTexture(std::string_view name, Texture* t) {
    // Setting null keeps an entry under the name, so HasProperty still answers true afterwards.
    textures_[std::string(name)] = Ref<Texture>(t);
    ++version_;
}
bool Material::HasProperty(std::string_view name) const {
    std::string_view n = Canonical(name);
    return colors_.count(n) || vectors_.count(n) || floats_.count(n) || textures_.count(n);
}

}  // namespace Engine
