#pragma once
// Rope: the hose between a bench and its tool (see base_rope.h), drawn as a
// tube along its spline.

#include "engine/render/mesh_builder.h"
#include "game/characters/tools/ropes/base_rope.h"

class Rope final : public BaseRope {
public:
    static void Describe(Engine::TypeBuilder<Rope>& type);

    /// The tube's cross-section scale along x, plus 0.2.
    float Thickness() const override;
    /// Stores the value itself as the scale, so reading it back gives it plus 0.2.
    void SetThickness(float value);

protected:
    float CoilHeight() const override;

private:
    // The points exist before anything asks for them.
    void Start() override { UpdateDisplay(); }

    Engine::Ref<Engine::SplineTube> mesh;
};
