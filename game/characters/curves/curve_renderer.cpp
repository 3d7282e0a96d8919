/*
 * Grows, repairs and redraws a chain of curve parts kept in order in _simpleCurves. Update runs
 * Refresh, which first drops parts whose object is gone and joins their neighbours, then redraws
 * the chain if a part was dropped or moved. Neighbours share a transform: the end of one part is
 * the start of the next, and the next part's handle A is parented under that joint instead of
 * under its own part. _movedHandles finds such handles by part index, so its keys have to shift
 * together with the list.
 */
#include "game/characters/curves/curve_renderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"

namespace Curve {

namespace {
CurveHandle* HandleOf(Engine::Transform* t) {
    return t ? t->GetComponent<CurveHandle>() : nullptr;
}
CurvePoint* PointOf(Engine::Transform* t) {
    return t ? t->GetComponent<CurvePoint>() : nullptr;
}
}  // namespace

void CurveRenderer::Describe(Engine::TypeBuilder<CurveRenderer>& type) {
    type.Name("Curve.CurveRenderer").Base<Engine::Component>();
    type.Field("_defaultPointType", &CurveRenderer::_defaultPointType)
        .Field("_simpleCurveTemplate", &CurveRenderer::_simpleCurveTemplate)
        .Field("_rootCurve", &CurveRenderer::_rootCurve)
        .Field("_handleTemplate", &CurveRenderer::_handleTemplate)
        .Field("_simpleCurves", &CurveRenderer::_simpleCurves);
    type.Method("AddCurve", &CurveRenderer::AddCurve).Method("Refresh", &CurveRenderer::Refresh);
}

void CurveRenderer::OnCreated() {
    // List order is chain order, so the root goes in front; a root that is already listed keeps
    // its place.
    if (_rootCurve && std::find(_simpleCurves.begin(), _simpleCurves.end(), _rootCurve) == _simpleCurves.end())
        _simpleCurves.insert(_simpleCurves.begin(), _rootCurve);
}

SimpleCurve* CurveRenderer::AddCurve() {
    std::erase_if(_simpleCurves, [](const Engine::Ref<SimpleCurve>& c) { return !c; });
    // The erase above leaves only live references, so the last one can be dereferenced once the
    // list is known not to be empty.
    if (!_simpleCurveTemplate || _simpleCurves.empty() || !_simpleCurves.back()->GetEnd()) {
        Engine::Log::Warning("{}: no part template or no part to add a part to.", GetObject().Name());
        return nullptr;
    }
    // The new part's index. With two parts in the list n is 2, giving "Curve Part (2)" and
    // "HandleA (2)", while the joint, the end of part 1, becomes "Point (1)".
    const int n = static_cast<int>(_simpleCurves.size());
    SimpleCurve& last = *_simpleCurves.back();
    Engine::Transform& joint = *last.GetEnd();

    Engine::SceneObject& copy = Engine::Instantiate(*_simpleCurveTemplate, &GetTransform());
    copy.GetTransform().SetPosition(joint.Position());
    copy.GetTransform().SetRotation(Engine::Quaternion(1, 0, 0, 0));
    copy.SetName(fmt::format(fmt::runtime(NEW_CURVE_NAME), n));
    SimpleCurve* part = copy.GetComponent<SimpleCurve>();
    if (!part) {
        Engine::Log::Warning("{}: the part template has no simple curve.", GetObject().Name());
        // The copy is already in the scene under this renderer, so it has to be removed before
        // giving up.
        copy.Destroy();
        return nullptr;
    }
    // Both parts now refer to the same transform, so moving the joint moves the end of one and the
    // start of the other.
    part->SetStart(&joint);
    Engine::Transform* handleA = part->GetHandleA();
    if (handleA) {
        // Must come before SetNotEdge below, which collects the joint's handles from its children
        // and would otherwise miss this one.
        handleA->SetParent(&joint, true);
        handleA->GetObject().SetName(fmt::format(fmt::runtime(NEW_HANDLEA_NAME), n));
        _movedHandles[n] = Engine::Ref<Engine::SceneObject>(&handleA->GetObject());
    }
    joint.GetObject().SetName(fmt::format(fmt::runtime(NEW_POINT_NAME), n - 1));
    CurvePoint* point = PointOf(&joint);
    if (point) {
        point->Point = _defaultPointType;
        point->SetNotEdge();
    }
    if (CurveHandle* newHandle = HandleOf(handleA)) {
        // Pairs the handles on the two sides of the joint. SetNotEdge collects without linking, so
        // the link is made here.
        if (CurveHandle* lastHandle = HandleOf(last.GetHandleB())) newHandle->LinkTo(lastHandle);
        newHandle->SetPoint(point);
    }
    _simpleCurves.emplace_back(part);
    part->RefreshCurve();
    return part;
}

void CurveRenderer::ReconnectCurve(int index) {
    // The first part has none before it to join.
    if (index < 1 || index >= static_cast<int>(_simpleCurves.size())) return;
    SimpleCurve* part = _simpleCurves[static_cast<size_t>(index)].Get();
    SimpleCurve* prev = _simpleCurves[static_cast<size_t>(index) - 1].Get();
    if (!part || !prev || !prev->GetEnd()) return;
    Engine::Transform& joint = *prev->GetEnd();
    part->GetTransform().SetPosition(joint.Position());
    part->SetStart(&joint);
    Engine::Transform* handle = nullptr;
    // The part's former handle A sat under the end of the part that was removed, so a new one is
    // made under the new joint. Without a template the part is left with no handle A.
    if (_handleTemplate) {
        Engine::SceneObject& copy = Engine::Instantiate(*_handleTemplate, &joint);
        copy.SetName(fmt::format(fmt::runtime(NEW_HANDLEA_NAME), index));
        handle = &copy.GetTransform();
    }
    part->SetHandleA(handle);
    CurvePoint* point = PointOf(&joint);
    if (point) point->SetEdge();
    if (CurveHandle* newHandle = HandleOf(handle)) {
        if (CurveHandle* prevHandle = HandleOf(prev->GetHandleB())) newHandle->LinkTo(prevHandle);
        newHandle->SetPoint(point);
    }
    // The index is the part's current place, so the keys must already have been shifted when this
    // runs.
    if (handle) _movedHandles[index] = Engine::Ref<Engine::SceneObject>(&handle->GetObject());
}

bool CurveRenderer::CheckDestroyedParts() {
    bool removed = false;
    size_t firstRemoved = _simpleCurves.size();
    for (size_t i = 0; i < _simpleCurves.size();) {
        if (_simpleCurves[i]) {
            ++i;
            continue;
        }
        const int index = static_cast<int>(i);
        // The index is not advanced after an erase, because the following part slides into this
        // place and has to be tested too.
        _simpleCurves.erase(_simpleCurves.begin() + index);
        // The destroyed part's handle A hung under the previous part's end, so it did not go with
        // its part and is destroyed here.
        if (auto moved = _movedHandles.find(index); moved != _movedHandles.end()) {
            if (Engine::SceneObject* handle = moved->second.Get()) {
                // Off the joint now, so that the joint's handles are collected without it.
                handle->GetTransform().SetParent(nullptr, true);
                handle->Destroy();
            }
            _movedHandles.erase(moved);
        }
        // The next part's handle A went with the part before it.
        _movedHandles.erase(index + 1);
        // The parts after it moved down one place; their handles follow.
        std::map<int, Engine::Ref<Engine::SceneObject>> kept;
        // Removing part 1 with handles at 1, 2 and 3 destroys the first, forgets the second and
        // moves the third to key 2. ReconnectCurve then records the new handle at key 1.
        for (auto& [at, handle] : _movedHandles) kept[at > index ? at - 1 : at] = handle;
        _movedHandles = std::move(kept);
        // The index now names the part after the gap. If that one is dead too, the call returns
        // early and the next pass removes it and joins again at the same index.
        if (_simpleCurves.size() > 1) ReconnectCurve(index);
        removed = true;
        firstRemoved = std::min(firstRemoved, i);
    }
    if (!removed) return false;
    // Parts before the first gap kept their index, so their names still fit.
    for (size_t i = firstRemoved; i < _simpleCurves.size(); ++i)
        if (_simpleCurves[i]) _simpleCurves[i]->GetObject().SetName(fmt::format(fmt::runtime(NEW_CURVE_NAME), i));
    // A sole remaining part has no follower, so its end is no longer a joint and loses its point
    // name.
    if (_simpleCurves.size() == 1 && _simpleCurves[0]->GetEnd())
        _simpleCurves[0]->GetEnd()->GetObject().SetName(END_NAME);
    return true;
}

void CurveRenderer::Refresh() {
    // Runs before the size check, so a part is dropped even when fewer than two remain; the redraw
    // below is then skipped.
    const bool removed = CheckDestroyedParts();
    if (_simpleCurves.size() < 2) return;
    const bool moved = std::any_of(_simpleCurves.begin(), _simpleCurves.end(),
                                   [](const Engine::Ref<SimpleCurve>& c) { return c && c->HasChanged(); });
    if (!removed && !moved) return;
    // Neighbours share joints, so one moved part leads to a redraw of the whole chain.
    for (const Engine::Ref<SimpleCurve>& c : _simpleCurves)
        if (c) c->RefreshCurve();
}

}  // namespace Curve
