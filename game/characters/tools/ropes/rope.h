#pragma once
// Rope: a hose between a fixed start (a bench) and a free target (the tool
// a character carries), as the control points of a spline moved once per
// physics step. The first point stays on the start and the last on the
// target. Slack, the points in between hang under a little gravity, rest on
// the floor and are pushed out of rope obstacles; once the target is more
// than tensionParameter from the second-to-last point the rope goes taut
// and straightens, until the target comes back within it.

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/event.h"
#include "engine/spline/spline.h"

class Rope final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Rope>& type);

    Engine::Transform* Target() const { return target.Get(); }
    void SetTarget(Engine::Transform* t) { target = Engine::Ref<Engine::Transform>(t); }
    /// The tube's cross-section scale along x, plus 0.2; also the floor height.
    float Thickness() const;
    /// Stores the value itself as the scale, so reading it back gives it plus 0.2.
    void SetThickness(float value);
    /// The spline's length.
    float CurrentLength() const;
    float MaxLength() const { return maxLenght; }
    void SetMaxLength(float value);
    int SegmentCount() const { return segmentCount; }
    void SetSegmentCount(int value);
    bool IsMaxLength() const { return _isMaxLength; }

    int FirstPoint() const { return 0; }
    int LastPoint() const;
    int BeforeLastPoint() const;
    Engine::Vector3 BeforeLastPointPosition() const;
    /// The control points from the start, as many as the spline has segments.
    std::vector<Engine::Transform*> AllPoints() const;

    /// Makes or trims the control points to the wanted count.
    void UpdateDisplay();
    /// Coils the rope round its start, rising as it turns.
    void Wrap();
    /// First point on the start, second-to-last on the target.
    void UpdateStartEnd();
    /// Moves the point out of the first obstacle that holds it.
    static void CheckCollision(Engine::Transform& point);

    Engine::Event<> OnReachMaxlenght;  // the rope went taut
    Engine::Event<> OnExitMaxlenght;   // and slack again

private:
    void Start() override { UpdateDisplay(); }
    void OnEnabled() override;
    void FixedUpdate() override;
    /// The point count the rope keeps: its setting, never fewer than two.
    int Wanted() const;
    std::vector<Engine::Transform*> Points() const;

    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Transform> start;
    Engine::Ref<Engine::Spline> spline;
    Engine::Ref<Engine::SplineTube> mesh;
    float tensionParameter = 1.5f;
    float maxLenght = 5;
    int segmentCount = 5;
    float gravityFactor = 0.1f;
    bool wrapOnStart = false;
    int wrapTurnCount = 3;
    float _lengthBetweenSegments = 1;
    bool _isMaxLength = false;
};
