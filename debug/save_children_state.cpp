#include "debug/save_children_state.h"

#include "engine/reflection/type_builder.h"

namespace BriskTools::Vesper {

void SaveChildrenState::ChildData::Describe(Engine::TypeBuilder<ChildData>& type) {
    type.Name("BriskTools.Vesper.SaveChildrenState.ChildData");
    type.Field("Child", &ChildData::Child)
        .Field("LocalPosition", &ChildData::LocalPosition)
        .Field("LocalRotation", &ChildData::LocalRotation)
        .Field("LocalScale", &ChildData::LocalScale)
        .Field("IsActive", &ChildData::IsActive);
}

void SaveChildrenState::Describe(Engine::TypeBuilder<SaveChildrenState>& type) {
    type.Name("BriskTools.Vesper.SaveChildrenState").Base<Engine::Component>();
    type.Field("_gameChildrenData", &SaveChildrenState::_gameChildrenData)
        .Field("_bakeChildrenData", &SaveChildrenState::_bakeChildrenData);
    type.Method("SaveForGame", &SaveChildrenState::SaveForGame)
        .Method("ApplyStateForGame", &SaveChildrenState::ApplyStateForGame)
        .Method("SaveForBaking", &SaveChildrenState::SaveForBaking)
        .Method("ApplyStateForBaking", &SaveChildrenState::ApplyStateForBaking);
}

void SaveChildrenState::SaveChildren(std::vector<ChildData>& list) const {
    list.clear();
    for (Engine::Transform* child : GetTransform().Children()) {
        ChildData data;
        data.Child = Engine::Ref<Engine::SceneObject>(&child->GetObject());
        data.LocalPosition = child->LocalPosition();
        data.LocalRotation = child->LocalRotation();
        data.LocalScale = child->LocalScale();
        data.IsActive = child->GetObject().ActiveSelf();
        list.push_back(data);
    }
}

void SaveChildrenState::ReapplyChildrenState(const std::vector<ChildData>& list) const {
    for (const ChildData& data : list) {
        Engine::SceneObject* child = data.Child.Get();
        if (!child) continue;  // removed since the snapshot
        Engine::Transform& t = child->GetTransform();
        t.SetLocalPosition(data.LocalPosition);
        t.SetLocalRotation(data.LocalRotation);
        t.SetLocalScale(data.LocalScale);
        child->SetActive(data.IsActive);
    }
}

}  // namespace BriskTools::Vesper
