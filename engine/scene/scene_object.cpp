/*
 * Builds scene objects, ties them to a scene and a parent, and decides when their effective active
 * state has to change. Make gives an object its transform, the Create methods place it in the
 * hierarchy, and only then does RefreshActive compare old and new state and hand the subtree to
 * the runtime. A parent owns its children, so deleting an object takes its whole subtree with it.
 */
#include "engine/scene/scene_object.h"

#include "engine/runtime.h"

namespace Engine {

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Name("Engine.SceneObject");
}

SceneObject& SceneObject::Make(std::string_view name) {
    Runtime& rt = Runtime::Current();
    auto* o = new SceneObject();
    o->name_ = name;
    auto t = std::make_unique<Transform>();
    // Wired by hand with the same fields AddComponent sets, which makes the transform component 0.
    t->object_ = o;
    t->type_ = &TypeOf<Transform>();
    t->order_ = rt.NextOrder();
    o->transform_ = t.get();
    o->components_.push_back(std::move(t));
    ++rt.objectCount_;
    return *o;
}

SceneObject& SceneObject::Create(std::string_view name, Transform* parent) {
    SceneObject& o = Make(name);
    if (parent) {
        o.transform_->parent_ = parent;
        parent->children_.push_back(o.transform_);
        o.scene_ = parent->GetObject().scene_;
        // A child made under a template is a template too, and so stays inert.
        o.template_ = parent->GetObject().template_;
    } else {
        o.scene_ = DefaultScene();
        o.scene_->AddRoot(o);
    }
    // A new object has not been active yet, hence false; it activates here if its parent or scene
    // allows it.
    o.RefreshActive(false);
    return o;
}

SceneObject& SceneObject::CreateIn(std::string_view name, Scene& scene, bool isTemplate) {
    SceneObject& o = Make(name);
    o.scene_ = &scene;
    o.template_ = isTemplate;
    scene.AddRoot(o);
    o.RefreshActive(false);
    return o;
}

SceneObject::~SceneObject() {
    // Children first, then components last added first; the transform goes last.
    for (auto it = transform_->children_.rbegin(); it != transform_->children_.rend(); ++it) {
        SceneObject* child = &(*it)->GetObject();
        // Cut the link first, so the child does not point at a parent that is being torn down.
        child->transform_->parent_ = nullptr;
        delete child;
    }
    transform_->children_.clear();
    while (!components_.empty()) components_.pop_back();
    // The count is skipped when there is no current runtime.
    if (Runtime* rt = Runtime::TryCurrent()) --rt->objectCount_;
}

Scene* SceneObject::DefaultScene() {
    return &Runtime::Current().Scenes().ActiveScene();
}

// For a root the scene stands in for the parent: it must be loaded and not unloading.
bool SceneObject::ParentActive() const {
    if (template_) return false;
    if (transform_->parent_) return transform_->parent_->GetObject().activeInHierarchy_;
    return scene_ && scene_->IsLoaded() && !scene_->unloading_;
}

// Takes the state from before the change. An object switched on under an inactive parent was false
// and stays false, so nothing is raised.
void SceneObject::RefreshActive(bool wasActive) {
    bool now = activeSelf_ && ParentActive();
    if (now == wasActive) return;
    if (now) {
        Runtime::Current().ActivateTree(*this);
    } else {
        Runtime::Current().DeactivateTree(*this);
    }
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy_;
    activeSelf_ = active;
    RefreshActive(was);
}

void SceneObject::SetSceneRecursive(Scene* scene, bool isTemplate) {
    scene_ = scene;
    template_ = isTemplate;
    for (Transform* c : transform_->children_) c->GetObject().SetSceneRecursive(scene, isTemplate);
}

bool SceneObject::SearchableIn(bool includeInactive) const {
    // A template is searched like an inactive object would be, by its own flags.
    return includeInactive || activeInHierarchy_ || (template_ && activeSelf_);
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Runtime& rt = Runtime::Current();
    Entity* e = type.createEntity ? type.createEntity() : nullptr;
    auto* c = dynamic_cast<Component*>(e);
    if (!c) {
        // The type may have produced an entity that is not a component; deleting null is harmless
        // when it produced nothing.
        delete e;
        Log::Error("{}: {} cannot be added as a component", name_, type.fullName);
        // Hand back the transform so that the caller has something harmless.
        return *transform_;
    }
    c->object_ = this;
    c->type_ = &type;
    c->order_ = rt.NextOrder();
    // Ownership is taken before activation, so callbacks already find the component on its object.
    components_.emplace_back(c);
    ++componentsVersion_;
    // On an inactive object the component is only stored here.
    if (activeInHierarchy_) rt.ActivateComponent(*c);
    return *c;
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (c->Type().IsA(type)) return c.get();
    return nullptr;
}

void SceneObject::Destroy() {
    Runtime::Current().ScheduleDestroy(*this);
}

}  // namespace Engine
