#pragma once
// Elastic: a line from a start to an end that wraps round obstacles, like a
// cable pulled round posts. Each physics step it casts from its last bend
// (or its start) to its end: an obstacle in the way adds a bend just outside
// its surface, and the end swinging back past the last bend takes that bend
// off. It measures its length along the bends and tells when that passes a
// maximum, and back.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/event.h"

class Elastic final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Elastic>& type);

    /// One bend, made once and never changed.
    struct TanglePoint {
        Engine::Vector3 Position{0};
        /// Across the line, toward the side the obstacle is on; zero when it was hit head-on.
        Engine::Vector3 Normal{0};
        /// From the previous bend, or the start, when it was made.
        float LengthFromPrevious = 0;
        Engine::Ref<Engine::Transform> ObjectTangled;
    };

    // Get-named: Start is also the engine's start step.
    Engine::Transform* GetStart() const { return start.Get(); }
    void SetStart(Engine::Transform* t) { start = Engine::Ref<Engine::Transform>(t); }
    Engine::Transform* End() const { return end.Get(); }
    void SetEnd(Engine::Transform* t) { end = Engine::Ref<Engine::Transform>(t); }
    const std::vector<TanglePoint>& TanglePoints() const { return tanglePoints; }
    float MaxLenght() const { return _maxLength; }
    void SetMaxLenght(float value);
    float CurrentLength() const { return _currentLength; }
    void SetCurrentLength(float value);
    bool IsMaxLength() const { return isMaxLength; }

    /// The last bend, or the start when there is none.
    Engine::Vector3 LastTanglePointPosition() const;
    /// The end's forward axis, or the world's without an end.
    Engine::Vector3 EndDirection() const;
    /// From the end to the last bend, plus every bend's length from the one before.
    float GetCurrentLenght() const;

    Engine::Event<const TanglePoint&> OnAddTangle;
    Engine::Event<const TanglePoint&> OnRemoveLastTangle;
    Engine::Event<> OnReachMaxlenght;  // the length went past the maximum
    Engine::Event<> OnExitMaxlenght;   // and back under it

private:
    void FixedUpdate() override;
    void Untangle(const Engine::Vector3& toEnd);
    void Tangle(const Engine::Vector3& from, const Engine::Vector3& toEnd);
    void Measure();

    Engine::Ref<Engine::Transform> start;
    Engine::Ref<Engine::Transform> end;
    bool orientEnd = false;
    float untangleTreshold = -0.01f;
    float _maxLength = 100;
    float minLengthBetweenTangles = 0.01f;
    float surfaceOffset = 0.05f;
    int maxTangles = 150;
    std::string affectedTags;  // an obstacle counts when its tag occurs in this text; empty: every one
    uint32_t affectedLayers = 0;
    std::vector<TanglePoint> tanglePoints;
    float _currentLength = 0.001f;
    bool isMaxLength = false;
};
