/*
 * Keeps a list of bends between a start and an end and updates it once per physics step. Untangle
 * may take off the last bend, Tangle may then add one, and Measure runs last so that the length
 * reflects both. At most one bend comes off and one goes on in a step. Listeners hear of each
 * change through the events, which are invoked in the middle of the step.
 */
#include "game/characters/tools/ropes/elastic.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace {
constexpr float kMinLength = 0.001f;
// A box's bend sits this share of its size's length out from its centre's side.
constexpr float kBoxReach = 0.25f;
}  // namespace

void Elastic::Describe(Engine::TypeBuilder<Elastic>& type) {
    type.Name("Elastic").Base<Engine::Component>();
    type.Field("start", &Elastic::start)
        .Field("end", &Elastic::end)
        .Field("orientEnd", &Elastic::orientEnd)
        .Field("untangleTreshold", &Elastic::untangleTreshold)
        .Field("_maxLength", &Elastic::_maxLength)
        .Field("minLengthBetweenTangles", &Elastic::minLengthBetweenTangles)
        .Field("surfaceOffset", &Elastic::surfaceOffset)
        .Field("maxTangles", &Elastic::maxTangles)
        .Field("affectedTags", &Elastic::affectedTags)
        .Field("affectedLayers", &Elastic::affectedLayers)
        .Field("OnReachMaxlenght", &Elastic::OnReachMaxlenght)
        .Field("OnExitMaxlenght", &Elastic::OnExitMaxlenght);
}

void Elastic::SetMaxLenght(float value) {
    _maxLength = std::max(kMinLength, value);
}

// The value lasts only until the next Measure, which overwrites it.
void Elastic::SetCurrentLength(float value) {
    _currentLength = std::max(kMinLength, value);
}

Engine::Vector3 Elastic::LastTanglePointPosition() const {
    if (!tanglePoints.empty()) return tanglePoints.back().Position;
    return start ? start->Position() : Engine::Vector3(0);
}

Engine::Vector3 Elastic::EndDirection() const {
    return end ? end->Forward() : Engine::Maths::Forward;
}

float Elastic::GetCurrentLenght() const {
    float length = end ? Engine::Maths::Magnitude(end->Position() - LastTanglePointPosition()) : 0.0f;
    for (const TanglePoint& t : tanglePoints) length += t.LengthFromPrevious;
    return length;
}

void Elastic::FixedUpdate() {
    if (!start || !end) return;
    const Engine::Vector3 from = LastTanglePointPosition();
    const Engine::Vector3 toEnd = end->Position() - from;
    Untangle(toEnd);
    // Cast from where the line bent at the start of the step, even when that bend just came off.
    Tangle(from, toEnd);
    // A zero vector gives no direction to look along, so the end then keeps its rotation.
    if (orientEnd && Engine::Maths::Magnitude(toEnd) > 0)
        end->SetRotation(Engine::Maths::LookRotation(toEnd, end->Up()));
    Measure();
}

// Normal lies across the line as it ran when the bend was made, on the side the obstacle's surface
// faces. While the line is wrapped, its direction leans away from Normal and the dot product is
// negative; once the end swings back, it rises past untangleTreshold and the bend comes off.
void Elastic::Untangle(const Engine::Vector3& toEnd) {
    if (tanglePoints.empty()) return;
    if (!(glm::dot(Engine::Maths::Normalized(toEnd), tanglePoints.back().Normal) > untangleTreshold)) return;
    // Told while the bend is still the last one, then taken off.
    const TanglePoint last = tanglePoints.back();
    OnRemoveLastTangle.Invoke(last);
    tanglePoints.pop_back();
}

void Elastic::Tangle(const Engine::Vector3& from, const Engine::Vector3& toEnd) {
    if (static_cast<int>(tanglePoints.size()) >= maxTangles) return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Linecast(from, end->Position(), hit, affectedLayers) || !hit.collider) return;
    const Engine::SceneObject& obstacle = hit.collider->GetObject();
    if (!affectedTags.empty() && affectedTags.find(obstacle.Tag()) == std::string::npos) return;
    const float fromLast = Engine::Maths::Magnitude(hit.point - from);
    // Ignores hits too close to the start of the cast, so an obstacle the line already touches
    // does not pile bend upon bend.
    if (!(fromLast > minLengthBetweenTangles)) return;

    Engine::Vector3 position;
    if (const auto* box = dynamic_cast<const Engine::BoxCollider*>(hit.collider)) {
        // Out from the box's centre, in the horizontal plane, at the height it was hit.
        const Engine::Vector3 n = Engine::Maths::Normalized(hit.point - obstacle.GetTransform().Position());
        // A size of (2, 1, 2) has length 3, so with the default offset the reach is 0.75 + 0.05 =
        // 0.8. The direction is normalized before its height is dropped, so a hit well above or
        // below the centre moves out by less.
        const float reach = Engine::Maths::Magnitude(box->Size()) * kBoxReach + surfaceOffset;
        position = hit.point + Engine::Vector3(n.x * reach, 0, n.z * reach);
    } else {
        position = hit.point + hit.normal * surfaceOffset;
    }
    const Engine::Vector3 side = glm::cross(Engine::Maths::Normalized(toEnd), Engine::Maths::Up);
    // Rounds to -1, 0 or 1, which turns side towards the surface normal: 0.8 gives 1, -0.7 gives
    // -1 and 0.3 gives 0. A zero Normal makes the dot product in Untangle 0, above the default
    // threshold of -0.01, so such a bend comes off in the next step.
    const float k = Engine::Maths::RoundHalfEven(glm::dot(side, hit.normal));
    TanglePoint bend{position, side * k, fromLast, Engine::Ref<Engine::Transform>(&obstacle.GetTransform())};
    tanglePoints.push_back(bend);
    OnAddTangle.Invoke(tanglePoints.back());
}

// A length equal to _maxLength leaves the state as it was, so the events alternate.
void Elastic::Measure() {
    SetCurrentLength(GetCurrentLenght());
    if (!isMaxLength && _currentLength > _maxLength) {
        isMaxLength = true;
        OnReachMaxlenght.Invoke();
    } else if (isMaxLength && _currentLength < _maxLength) {
        // Told before the flag comes down, so a listener still reads it at its maximum.
        OnExitMaxlenght.Invoke();
        isMaxLength = false;
    }
}
