#pragma once
// The global functions every layer reaches without a namespace: index checks,
// the shared random picks, weighted loot, text searches, and a few scene and
// colour shortcuts.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/maths/maths.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"
#include "engine/scene/transform.h"

class Extensions {
public:
    static constexpr const char* ZeroSizeMessage = "The provided array is of zero size.";

    template <class T>
    static bool Inside(int index, const std::vector<T>& list) {
        return index >= 0 && static_cast<size_t>(index) < list.size();
    }
    template <class T>
    static bool Inside(const std::vector<T>& list, int index) {
        return Inside(index, list);
    }

    /// Reseeds the shared generator from the wall clock's milliseconds (0 to
    /// 999) first, so that seeded runs repeat.
    template <class T>
    static const T& PickRandom(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range(ZeroSizeMessage);
        Engine::Random& rng = Engine::Runtime::Current().GetRandom();
        rng.Seed(ClockMilliseconds());
        return list[static_cast<size_t>(rng.Range(0, static_cast<int32_t>(list.size())))];
    }
    /// For each i from 0 up, swap element i with one in [i, count).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Engine::Random& rng = Engine::Runtime::Current().GetRandom();
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i)
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(rng.Range(i, count))]);
    }

    /// The index whose running weight first exceeds a draw in [0, total];
    /// -1 when none does (all weights zero, or a draw equal to the total).
    static int Loot(const std::vector<float>& weights);
    /// count picks without putting back; each pick is removed from weights
    /// and recorded by its position in weights as it was at the start.
    static std::vector<int> Loot(std::vector<float>& weights, int count);

    /// First occurrence of piece in text, or -1; an empty piece gives 0.
    static int Find(std::string_view text, std::string_view piece);
    /// text without control, format, private-use, unassigned and combining
    /// characters: letters, digits, punctuation, symbols and spaces remain.
    static std::string Clean(std::string_view text);
    /// Whether piece occurs in text; text itself is left as it is.
    static bool Remove(std::string_view text, std::string_view piece);

    /// thing is transform itself or one of its active descendants.
    static bool IsYourself(const Engine::Transform& transform, const Engine::Transform& thing);
    static void SetParentAndReset(Engine::Transform& transform, Engine::Transform* parent);
    /// Something solid other than the transform's own hierarchy lies within
    /// distance below the transform (moved by offset), looking from 0.1 above.
    static bool IsGrounded(const Engine::Transform& transform, float distance, const Engine::Vector3& offset);
    /// One list per pixel column, each from y = 0 up.
    static std::vector<std::vector<Engine::Color>> GetPixelColors(const Engine::Texture& texture);

    /// Starts or stops each effect; missing ones are skipped.
    static void Play(const std::vector<Engine::ParticleSystem*>& particleSystems);
    static void Stop(const std::vector<Engine::ParticleSystem*>& particleSystems);

    /// The same as UiRectX's: edges as offsets from the anchors.
    static void SetLeft(Engine::RectTransform& rect, float v);
    static void SetRight(Engine::RectTransform& rect, float v);
    static void SetTop(Engine::RectTransform& rect, float v);
    static void SetBottom(Engine::RectTransform& rect, float v);

    /// Every channel, alpha included, times ratio.
    static Engine::Color Darken(const Engine::Color& color, float ratio);
    static Engine::Color SetOpacity(const Engine::Color& color, float opacity);

    static uint64_t ClockMilliseconds();
};
