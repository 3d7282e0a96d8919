#pragma once
// Vector, rotation, rectangle, layer and camera functions.
#include <cstdint>
#include <string_view>

#include "engine/camera/camera.h"
#include "engine/canvas/rect_transform.h"
#include "engine/maths/maths.h"
#include "engine/runtime.h"
#include "engine/scene/layers.h"

namespace BriskTools::Core::Extensions {

struct VectorX {
    static Engine::Vector3 WithX(Engine::Vector3 v, float x) { return v.x = x, v; }
    static Engine::Vector3 WithY(Engine::Vector3 v, float y) { return v.y = y, v; }
    static Engine::Vector3 WithZ(Engine::Vector3 v, float z) { return v.z = z, v; }
    static Engine::Vector2 WithX(Engine::Vector2 v, float x) { return v.x = x, v; }
    static Engine::Vector2 WithY(Engine::Vector2 v, float y) { return v.y = y, v; }
    static Engine::Vector2 ToVector2XY(const Engine::Vector3& v) { return {v.x, v.y}; }
    static Engine::Vector2 ToVector2XZ(const Engine::Vector3& v) { return {v.x, v.z}; }
    static Engine::Vector2 ToVector2YZ(const Engine::Vector3& v) { return {v.y, v.z}; }
    static Engine::Vector3 ToVector3XY(const Engine::Vector2& v) { return {v.x, v.y, 0}; }
    static Engine::Vector3 ToVector3YX(const Engine::Vector2& v) { return {v.y, v.x, 0}; }
    static Engine::Vector3 ToVector3XZ(const Engine::Vector2& v) { return {v.x, 0, v.y}; }
    static Engine::Vector3 ToVector3ZX(const Engine::Vector2& v) { return {v.y, 0, v.x}; }
    static Engine::Vector3 ToVector3YZ(const Engine::Vector2& v) { return {0, v.x, v.y}; }
    static Engine::Vector3 ToVector3ZY(const Engine::Vector2& v) { return {0, v.y, v.x}; }
    /// interval.x + (interval.y - interval.x) * t, t clamped.
    static float Lerp(const Engine::Vector2& interval, float t) {
        return Engine::Maths::Lerp(interval.x, interval.y, t);
    }
    static float RandomRange(const Engine::Vector2& interval) {
        return Engine::Runtime::Current().GetRandom().Range(interval.x, interval.y);
    }
    /// Turns current toward target by at most maxRadians, changing its length
    /// by at most maxLength. Exact opposites turn about the vertical.
    static Engine::Vector3 RotateTowards(const Engine::Vector3& current, const Engine::Vector3& target,
                                         float maxRadians, float maxLength);
};

struct QuaternionX {
    /// The angle between the two rotations is at most |tolerance| degrees.
    static bool IsEqualTo(const Engine::Quaternion& q, const Engine::Quaternion& other, float tolerance);
    static Engine::Quaternion RandomQuaternion();
};

/// A rectangle by its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Engine::Vector2 Center() const { return {x + width / 2, y + height / 2}; }
};

struct RectX {
    static Engine::Vector2 GetRandomPosition(const Rect& rect);
};

/// A UI element's edges, as offsets from its anchors: a left or bottom of v
/// moves that edge v inward from its anchor, as does a right or top of v.
struct UiRectX {
    static void SetLeft(Engine::RectTransform& rect, float v) { rect.SetOffsetMin({v, rect.OffsetMin().y}); }
    static void SetRight(Engine::RectTransform& rect, float v) { rect.SetOffsetMax({-v, rect.OffsetMax().y}); }
    static void SetTop(Engine::RectTransform& rect, float v) { rect.SetOffsetMax({rect.OffsetMax().x, -v}); }
    static void SetBottom(Engine::RectTransform& rect, float v) { rect.SetOffsetMin({rect.OffsetMin().x, v}); }
};

struct LayerMaskX {
    /// The mask has bit layer (taken modulo 32).
    static bool Contains(uint32_t mask, int layer) {
        const uint32_t bit = 1u << (static_cast<uint32_t>(layer) & 31u);
        return (mask | bit) == mask;
    }
};

struct CameraX {
    static void LayerCullingShow(Engine::Camera& camera, uint32_t mask) {
        camera.SetCullingMask(camera.CullingMask() | mask);
    }
    static void LayerCullingHide(Engine::Camera& camera, uint32_t mask) {
        camera.SetCullingMask(camera.CullingMask() & ~mask);
    }
    /// Read as a signed integer, so a mask sharing only layer 31 is not included.
    static bool LayerCullingIncludes(const Engine::Camera& camera, uint32_t mask) {
        return static_cast<int32_t>(camera.CullingMask() & mask) > 0;
    }

    /// By layer name: the mask of that one layer. A name no layer has is the
    /// empty mask, so it shows, hides and includes nothing.
    static uint32_t LayerMaskOf(std::string_view layerName) {
        const int layer = Engine::LayerNames::NameToLayer(layerName);
        return layer < 0 ? 0u : 1u << layer;
    }
    static void LayerCullingShow(Engine::Camera& camera, std::string_view layerName) {
        LayerCullingShow(camera, LayerMaskOf(layerName));
    }
    static void LayerCullingHide(Engine::Camera& camera, std::string_view layerName) {
        LayerCullingHide(camera, LayerMaskOf(layerName));
    }
    static bool LayerCullingIncludes(const Engine::Camera& camera, std::string_view layerName) {
        return LayerCullingIncludes(camera, LayerMaskOf(layerName));
    }
};

}  // namespace BriskTools::Core::Extensions
