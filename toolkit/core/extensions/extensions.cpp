/*
 * Implements the global helpers for weighted picks, text filtering, ground checks, pixel reading
 * and small scene or colour changes. The functions keep no state of their own, but both Loot
 * overloads draw from the runtime's shared generator, which PickRandom reseeds from
 * ClockMilliseconds. Clean relies on Decode and Kept to judge one code point at a time, and
 * IsGrounded relies on IsYourself to ignore the character's own colliders.
 */
#include "toolkit/core/extensions/extensions.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "toolkit/core/extensions/geometry_x.h"

int Extensions::Loot(const std::vector<float>& weights) {
    float total = 0;
    for (float w : weights) total += w;
    const float r = Engine::Runtime::Current().GetRandom().Range(0.0f, total);
    float running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // With weights 1, 3 and 6, a draw of 3.5 passes running sum 1 and stops at 4, giving index
        // 1. The strict comparison means an entry of weight zero is never picked.
        if (r < running) return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> Extensions::Loot(std::vector<float>& weights, int count) {
    std::vector<int> picks;
    // Maps the shrinking list back to starting positions. After index 1 of three is taken, origin
    // is {0, 2}, so a later pick at index 1 is recorded as 2.
    std::vector<int> origin(weights.size());
    for (size_t i = 0; i < origin.size(); ++i) origin[i] = static_cast<int>(i);
    float total = 0;
    for (float w : weights) total += w;
    for (int k = 0; k < count; ++k) {
        // A draw that no running sum exceeds adds no pick, so the result can be shorter than
        // count, as when count is larger than the list.
        const float r = Engine::Runtime::Current().GetRandom().Range(0.0f, total);
        float running = 0;
        for (size_t i = 0; i < weights.size(); ++i) {
            running += weights[i];
            if (r < running) {
                picks.push_back(origin[i]);
                // The total must shrink with the list, or later draws could land beyond the
                // remaining weights.
                total -= weights[i];
                weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(i));
                origin.erase(origin.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    return picks;
}

// Compares bytes, so the result is a byte offset, not a character count, in UTF-8 text.
int Extensions::Find(std::string_view text, std::string_view piece) {
    for (size_t i = 0; i < text.size(); ++i) {
        size_t j = 0;
        while (j < piece.size() && i + j < text.size() && text[i + j] == piece[j]) ++j;
        if (j == piece.size()) return static_cast<int>(i);
    }
    return -1;
}

namespace {

// Reads one UTF-8 code point; false on a malformed sequence (one byte is skipped).
bool Decode(std::string_view s, size_t& i, char32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    // The size check below keeps the later reads inside the text.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        ++i;
        return false;
    }
    cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 2) {
            ++i;
            return false;
        }
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is
        // U+00E9.
        cp = (cp << 6) | (c & 0x3F);
    }
    i += n;
    return true;
}

bool Kept(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;                   // controls
    if (c == 0xAD || c == 0x61C || c == 0x180E || c == 0xFEFF) return false;  // format
    if ((c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F)) return false;
    // An accent stored as a separate mark is dropped and its base letter stays, while a
    // precomposed accented letter is kept whole.
    if ((c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
        (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xFE00 && c <= 0xFE0F))
        return false;                                                                                // combining marks
    if ((c >= 0xD800 && c <= 0xDFFF) || (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000) return false;  // private use
    // The mask ignores the plane and the lowest bit, so it matches the last two code points of
    // every plane, such as U+1FFFE and U+1FFFF.
    if ((c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF)) return false;                        // non-characters
    return true;
}

}  // namespace

std::string Extensions::Clean(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        char32_t cp = 0;
        // Copies the original bytes instead of encoding again. Decode moves i forward even when it
        // fails, so the loop always ends.
        if (Decode(text, i, cp) && Kept(cp)) out.append(text.substr(start, i - start));
    }
    return out;
}

bool Extensions::Remove(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

bool Extensions::IsYourself(const Engine::Transform& transform, const Engine::Transform& thing) {
    // Tested before activity, so the transform counts as itself even when inactive.
    if (&thing == &transform) return true;
    return thing.GetObject().ActiveInHierarchy() && thing.IsChildOf(transform);
}

void Extensions::SetParentAndReset(Engine::Transform& transform, Engine::Transform* parent) {
    // The parent is set first so that the local values below are relative to the new one.
    transform.SetParent(parent);
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
}

bool Extensions::IsGrounded(const Engine::Transform& transform, float distance, const Engine::Vector3& offset) {
    constexpr float kLift = 0.1f;  // starts just above the feet, so ground at their height counts
    const Engine::Vector3 up = transform.Up();
    std::vector<Engine::RaycastHit> hits;
    // The added lift keeps the ray's end at distance below the starting position. All hits are
    // needed because the character's own collider may come before the ground.
    Engine::Physics::RaycastAll(transform.Position() + up * kLift + offset, -up, hits, distance + kLift,
                                Engine::kAllLayers, Engine::TriggerQuery::Collide);
    for (const Engine::RaycastHit& hit : hits)
        if (hit.collider && !hit.collider->IsTrigger() && !IsYourself(transform, hit.collider->GetTransform()))
            return true;
    return false;
}

std::vector<std::vector<Engine::Color>> Extensions::GetPixelColors(const Engine::Texture& texture) {
    std::vector<std::vector<Engine::Color>> columns(static_cast<size_t>(texture.Width()));
    for (int x = 0; x < texture.Width(); ++x)
        for (int y = 0; y < texture.Height(); ++y) columns[static_cast<size_t>(x)].push_back(texture.GetPixel(x, y));
    return columns;
}

void Extensions::Play(const std::vector<Engine::ParticleSystem*>& particleSystems) {
    for (Engine::ParticleSystem* p : particleSystems)
        if (p) p->Play();
}

void Extensions::Stop(const std::vector<Engine::ParticleSystem*>& particleSystems) {
    for (Engine::ParticleSystem* p : particleSystems)
        if (p) p->Stop();
}

// These four forward to UiRectX, which negates right and top so that positive values move those
// edges inward too.
void Extensions::SetLeft(Engine::RectTransform& rect, float v) {
    BriskTools::Core::Extensions::UiRectX::SetLeft(rect, v);
}
void Extensions::SetRight(Engine::RectTransform& rect, float v) {
    BriskTools::Core::Extensions::UiRectX::SetRight(rect, v);
}
void Extensions::SetTop(Engine::RectTransform& rect, float v) {
    BriskTools::Core::Extensions::UiRectX::SetTop(rect, v);
}
void Extensions::SetBottom(Engine::RectTransform& rect, float v) {
    BriskTools::Core::Extensions::UiRectX::SetBottom(rect, v);
}

Engine::Color Extensions::Darken(const Engine::Color& color, float ratio) {
    return {color.r * ratio, color.g * ratio, color.b * ratio, color.a * ratio};
}

Engine::Color Extensions::SetOpacity(const Engine::Color& color, float opacity) {
    return {color.r, color.g, color.b, opacity};
}

uint64_t Extensions::ClockMilliseconds() {
    const double wall = Engine::Time::Wall();
    // Wall time 12.3456 gives 12345 and then 345; a time before zero gives 0.
    const double ms = std::floor(wall * 1000.0);
    return static_cast<uint64_t>(std::fmod(ms < 0 ? 0 : ms, 1000.0));
}
