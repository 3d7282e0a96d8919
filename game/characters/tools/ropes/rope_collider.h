#pragma once
// Obstacles that push a rope's points out, in the horizontal plane only.
// Every enabled obstacle is in one list, in the order it was enabled; a
// point is moved by the first obstacle of the list that holds it.

#include <vector>

#include "engine/core/ref.h"
#include "engine/maths/maths.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"

class RopeCollider : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RopeCollider>& type);

    /// Every enabled obstacle of the run, oldest first.
    static const std::vector<Engine::Ref<RopeCollider>>& List();
    /// True when the point is inside; newPosition is then where it is pushed
    /// to, at its own height, and otherwise the point itself.
    virtual bool IsPointInCollider(const Engine::Vector3& position, Engine::Vector3& newPosition) const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// A vertical cylinder round the object's position.
class RopeCircleCollider final : public RopeCollider {
public:
    static void Describe(Engine::TypeBuilder<RopeCircleCollider>& type);
    static constexpr float MIN_RADIUS = 1;

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    bool IsPointInCollider(const Engine::Vector3& position, Engine::Vector3& newPosition) const override;

private:
    void OnEnabled() override;

    float _radius = 1;
    float _sqrRadius = 1;
};

/// Two strips that cross at the object's position, one along each axis,
/// with half-widths size.x (across x) and size.y (across z). A point in
/// either strip is pushed to its edge.
class RopeSquareCollider final : public RopeCollider {
public:
    static void Describe(Engine::TypeBuilder<RopeSquareCollider>& type);

    const Engine::Vector3& TransformedSize() const { return transformedSize; }
    bool IsPointInCollider(const Engine::Vector3& position, Engine::Vector3& newPosition) const override;

private:
    void OnEnabled() override;

    Engine::Vector2 size{1, 1};
    Engine::Vector3 transformedSize{1, 0, 1};
};
