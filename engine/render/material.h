#pragma once
// Material: how a surface is drawn, a shader kind and properties by name.
// Unknown property names read as their default and are stored harmlessly;
// the renderer uses the names its shaders know.

#include <map>
#include <string>
#include <string_view>

#include "engine/maths/maths.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"

namespace Engine {

enum class ShaderKind {
    Lit,          // sun, ambient, shadows and fog
    Unlit,        // flat colour and texture, fog
    Transparent,  // lit, blended, drawn back to front after the solids
    Additive,     // glows and sparkles
    Sky,          // a gradient behind everything
    UI,           // canvas graphics
    Text,         // glyphs from a distance-field atlas
};

class Material : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);
    static Material& Create(ShaderKind shader = ShaderKind::Lit, std::string name = "Material");
    /// A copy that shares textures; the renderer's own copy on first write.
    Material& Clone() const;

    ShaderKind Shader() const { return shader_; }

    /// The main colour, "_BaseColor" (also reached as "_Color").
    Color GetColor() const { return GetColor("_BaseColor"); }
    void SetColor(const Color& c) { SetColor("_BaseColor", c); }
    Texture* MainTexture() const { return GetTexture("_BaseMap"); }

    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& c);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& v);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    Texture* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Texture* t);
    bool HasProperty(std::string_view name) const;

    /// Draw order among transparent things; higher draws later.
    int RenderQueue() const { return renderQueue_; }
    uint64_t Version() const { return version_; }

private:
    static std::string_view Canonical(std::string_view name);
    ShaderKind shader_ = ShaderKind::Lit;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    int renderQueue_ = 0;
    uint64_t version_ = 1;
};

}  // namespace Engine
