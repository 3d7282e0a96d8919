#pragma once
// BaseRope: the simulation that both ropes share. A rope is the control
// points of a spline moved once per physics step between a fixed start (a
// bench) and a free target (the tool a character carries): the first point
// stays on the start and the last on the target. Slack, the points in
// between hang under a little gravity, rest on the floor and are pushed out
// of rope obstacles; once the target is more than tensionParameter from the
// second-to-last point the rope goes taut and straightens, until the target
// comes back within it. The two ropes differ in how they are drawn, which
// sets their thickness and the height of their coil.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/event.h"
#include "engine/spline/spline.h"

class BaseRope : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BaseRope>& type);

    Engine::Transform* Target() const { return target.Get(); }
    void SetTarget(Engine::Transform* t) { target = Engine::Ref<Engine::Transform>(t); }
    /// How thick the rope is drawn; also the floor height of the slack pass.
    virtual float Thickness() const = 0;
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

protected:
    void OnEnabled() override;
    void FixedUpdate() override;
    /// How high the coil rises over the whole rope.
    virtual float CoilHeight() const = 0;
    /// The spline was emptied and filled again with the wanted points.
    virtual void OnPointsRefilled() {}
    /// The point count the rope keeps: its setting, never fewer than two.
    int Wanted() const;
    std::vector<Engine::Transform*> Points() const;

    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Transform> start;
    Engine::Ref<Engine::Spline> spline;
    float tensionParameter = 1.5f;
    float maxLenght = 5;
    int segmentCount = 5;
    float gravityFactor = 0.1f;
    bool wrapOnStart = false;
    int wrapTurnCount = 3;
    float _lengthBetweenSegments = 1;
    bool _isMaxLength = false;
};
