/*
 * Registers the engine's types with the TypeRegistry through one explicit list, a call for each
 * type. Nothing here relies on static initialisers in the modules: the types are registered when
 * this function is called, in the order written. The includes supply the class definitions that
 * the calls name.
 */
#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_rigs.h"
#include "engine/camera/virtual_camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/font.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/canvas/widgets/dropdown.h"
#include "engine/canvas/widgets/input_field.h"
#include "engine/canvas/widgets/scroll_view.h"
#include "engine/canvas/widgets/slider.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/reflection/type_info.h"
#include "engine/render/dynamic_renderer.h"
#include "engine/render/line_renderers.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/painting.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"

namespace Engine {

// A new type needs its header among the includes, which are sorted by path, and a Register line in
// this list, which keeps an order of its own. A type that is renamed or removed stops this
// function from compiling, but one that was never added gives no sign of it here. The function has
// no guard against a second call, which would run the whole list again.
void RegisterEngineTypes() {
    // The calls run from top to bottom, so Component is registered first and Dropdown last. More
    // general types stand ahead of their special kinds, as with Renderer and MeshRenderer or
    // Collider and BoxCollider; keep to that when adding one.
    TypeRegistry::Register<Component>();
    TypeRegistry::Register<Transform>();
    TypeRegistry::Register<Asset>();
    TypeRegistry::Register<Texture>();
    TypeRegistry::Register<Sprite>();
    TypeRegistry::Register<Mesh>();
    TypeRegistry::Register<Material>();
    TypeRegistry::Register<Renderer>();
    TypeRegistry::Register<MeshRenderer>();
    TypeRegistry::Register<Light>();
    TypeRegistry::Register<ProceduralMesh>();
    TypeRegistry::Register<SplineTube>();
    TypeRegistry::Register<DynamicRenderer>();
    TypeRegistry::Register<Shape>();
    TypeRegistry::Register<Disc>();
    TypeRegistry::Register<Line>();
    TypeRegistry::Register<Rectangle>();
    TypeRegistry::Register<Polyline>();
    TypeRegistry::Register<Polygon>();
    TypeRegistry::Register<ParticleSystem>();
    TypeRegistry::Register<LineRenderer>();
    TypeRegistry::Register<TrailRenderer>();
    TypeRegistry::Register<SpriteRenderer>();
    TypeRegistry::Register<PaintableTexture>();
    TypeRegistry::Register<Painter>();
    TypeRegistry::Register<NavMeshAgent>();
    TypeRegistry::Register<NavMeshSource>();
    TypeRegistry::Register<NavMeshSurface>();
    TypeRegistry::Register<Collider>();
    TypeRegistry::Register<BoxCollider>();
    TypeRegistry::Register<SphereCollider>();
    TypeRegistry::Register<CapsuleCollider>();
    TypeRegistry::Register<CharacterMover>();
    TypeRegistry::Register<Spline>();
    TypeRegistry::Register<SplineFollower>();
    TypeRegistry::Register<Camera>();
    TypeRegistry::Register<VirtualCamera>();
    TypeRegistry::Register<CameraBrain>();
    TypeRegistry::Register<LayerNames>();
    TypeRegistry::Register<CameraRig>();
    TypeRegistry::Register<BlendListCamera>();
    TypeRegistry::Register<ClearShot>();
    TypeRegistry::Register<FreeLook>();
    TypeRegistry::Register<MixingCamera>();
    TypeRegistry::Register<StateDrivenCamera>();
    TypeRegistry::Register<Animator>();
    TypeRegistry::Register<AnimatorController>();
    TypeRegistry::Register<AudioClip>();
    TypeRegistry::Register<AudioSource>();
    TypeRegistry::Register<AudioListener>();
    TypeRegistry::Register<RectTransform>();
    TypeRegistry::Register<Canvas>();
    TypeRegistry::Register<CanvasScaler>();
    TypeRegistry::Register<CanvasGroup>();
    TypeRegistry::Register<Graphic>();
    TypeRegistry::Register<Image>();
    TypeRegistry::Register<Mask>();
    TypeRegistry::Register<LayoutElement>();
    TypeRegistry::Register<LayoutGroup>();
    TypeRegistry::Register<HorizontalOrVerticalLayoutGroup>();
    TypeRegistry::Register<HorizontalLayoutGroup>();
    TypeRegistry::Register<VerticalLayoutGroup>();
    TypeRegistry::Register<GridLayoutGroup>();
    TypeRegistry::Register<Button>();
    TypeRegistry::Register<Font>();
    TypeRegistry::Register<SpriteSet>();
    TypeRegistry::Register<Text>();
    TypeRegistry::Register<Slider>();
    TypeRegistry::Register<InputField>();
    TypeRegistry::Register<ScrollView>();
    TypeRegistry::Register<DropdownItem>();
    TypeRegistry::Register<Dropdown>();
}

}  // namespace Engine
