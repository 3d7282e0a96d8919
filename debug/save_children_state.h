#pragma once
// SaveChildrenState: keeps the local pose and active flag of a transform's
// direct children in two lists saved with the scene, one for play and one
// for baking, and puts them back on request.

#include <vector>

#include "engine/maths/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace BriskTools::Vesper {

class SaveChildrenState final : public Engine::Component {
public:
    struct ChildData {
        static void Describe(Engine::TypeBuilder<ChildData>& type);
        Engine::Ref<Engine::SceneObject> Child;
        Engine::Vector3 LocalPosition{0};
        Engine::Quaternion LocalRotation{1, 0, 0, 0};
        Engine::Vector3 LocalScale{1};
        bool IsActive = false;
    };

    static void Describe(Engine::TypeBuilder<SaveChildrenState>& type);

    void SaveForGame() { SaveChildren(_gameChildrenData); }
    void ApplyStateForGame() { ReapplyChildrenState(_gameChildrenData); }
    void SaveForBaking() { SaveChildren(_bakeChildrenData); }
    void ApplyStateForBaking() { ReapplyChildrenState(_bakeChildrenData); }

    /// Replaces the list with the direct children, in child order.
    void SaveChildren(std::vector<ChildData>& list) const;
    /// A record whose object is gone is skipped.
    void ReapplyChildrenState(const std::vector<ChildData>& list) const;

    const std::vector<ChildData>& GameChildrenData() const { return _gameChildrenData; }

private:
    std::vector<ChildData> _gameChildrenData;
    std::vector<ChildData> _bakeChildrenData;
};

}  // namespace BriskTools::Vesper
