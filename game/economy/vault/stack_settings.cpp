/*
 * Decides where the items of a pile lie and how they are turned, given their index. The messy
 * layout draws all its slots once, in OnCreated, and later only looks them up; the packed layout
 * computes each position from the index and keeps no table. Once a messy pile is full, further
 * items reuse random slots: GetLocalRotation picks the slot and GetLocalPosition reads the same
 * pick, so the rotation has to be asked for first.
 */
#include "game/economy/vault/stack_settings.h"

#include <bit>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/economy/vault/vault_stack.h"
#include "toolkit/core/extensions/number_x.h"

namespace BriskTools::Vault {

namespace {
// Zero maps to zero, so a generator state must start non-zero; from there it never becomes zero.
uint32_t XorShift(uint32_t x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}
}  // namespace

void StackSettings::Describe(Engine::TypeBuilder<StackSettings>& type) {
    type.Name("BriskTools.Vault.StackSettings").Base<Engine::Component>();
}

Engine::Quaternion StackSettings::GetLocalRotation(int) {
    return Engine::Quaternion(1, 0, 0, 0);
}

// ---- messy ------------------------------------------------------------------

void MessyStackSettings::Describe(Engine::TypeBuilder<MessyStackSettings>& type) {
    Engine::DescribeEnum<StackingZoneType>(
        {{"Square", StackingZoneType::Square}, {"Circle", StackingZoneType::Circle}});
    type.Name("BriskTools.Vault.MessyStackSettings").Base<StackSettings>();
    type.Field("_stackingZone", &MessyStackSettings::_stackingZone)
        .Field("_offset", &MessyStackSettings::_offset)
        .Field("_radius", &MessyStackSettings::_radius)
        .Field("_squareBound", &MessyStackSettings::_squareBound)
        .Field("_max", &MessyStackSettings::_max)
        .Field("_minDistance", &MessyStackSettings::_minDistance)
        .Field("_randomRotation", &MessyStackSettings::_randomRotation);
}

float MessyStackSettings::Draw() {
    // The top 23 bits of the state become the mantissa of a float in [1, 2), and subtracting 1
    // gives [0, 1). A state of 0x80000000 makes 1.5, so the draw is 0.5. The state is stepped
    // afterwards, for the next draw.
    const float value = std::bit_cast<float>(0x3F800000u | (_state >> 9)) - 1.0f;
    _state = XorShift(_state);
    return value;
}

Engine::Vector3 MessyStackSettings::Candidate() {
    if (_stackingZone == StackingZoneType::Square) {
        const float r1 = Draw(), r2 = Draw();
        // The zone starts at the origin and is not centred on it: with a bound of 2, a draw of 0.5
        // lands at 1.
        return {_squareBound.x * r1, 0, _squareBound.y * r2};
    }
    // A point inside the unit sphere, flattened onto the ground.
    Engine::Random& random = Engine::Runtime::Current().GetRandom();
    Engine::Vector3 p(0);
    // Points of the cube outside the sphere are drawn again, which takes about two tries on
    // average. Dropping y afterwards makes the points lie denser towards the middle.
    do {
        p = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    } while (glm::dot(p, p) > 1);
    return {p.x * _radius, 0, p.z * _radius};
}

void MessyStackSettings::OnCreated() {
    // Each pile takes the next seed, so layouts differ but repeat run to run.
    SharedSeed& shared = Engine::Runtime::Current().GetStorage().Get<SharedSeed>();
    // The shared seed is scrambled before use, so piles with neighbouring seeds do not start from
    // neighbouring states.
    _state = XorShift(shared._seed);
    shared._seed += 1;
    _stack = GetComponent<VaultStack>();

    Engine::Random& random = Engine::Runtime::Current().GetRandom();
    const int count = std::max(_max, 0);
    _allPositions.assign(static_cast<size_t>(count), Engine::Vector3(0));
    _allRotations.assign(static_cast<size_t>(count), Engine::Quaternion(1, 0, 0, 0));
    // Distances are compared squared, which saves a root: a minimum of 0.5 becomes 0.25, so a
    // point 0.4 away (0.16) is too close and one 0.6 away (0.36) is not.
    const float minSquared = _minDistance * _minDistance;
    std::vector<Engine::Vector3> drawn;
    for (int i = 0; i < count; ++i) {
        Engine::Vector3 candidate(0);
        int draws = 0;
        bool crowded = true;
        // Starting as crowded forces at least one draw. The limit on draws ends the search when
        // the zone has no room left; the last candidate is then kept even if it is too close.
        while (crowded && draws < MAX_ITERATION_DISTANCE) {
            candidate = Candidate();
            ++draws;
            crowded = false;
            for (const Engine::Vector3& earlier : drawn) {
                const Engine::Vector3 d = earlier - candidate;
                if ((crowded = glm::dot(d, d) < minSquared)) break;
            }
        }
        if (draws == MAX_ITERATION_DISTANCE)
            Engine::Log::Info("Max iteration to find a new random position for " + GetObject().Name() +
                              " has been reached");
        // Stored without offset or lift, so spacing is measured on the flat ground alone.
        drawn.push_back(candidate);
        // Each slot lies 0.01 above the one before, slot 10 at 0.1, so overlapping items do not
        // share a plane.
        _allPositions[static_cast<size_t>(i)] =
            candidate + _offset + Engine::Maths::Up * (static_cast<float>(i) * 0.01f);
        if (_randomRotation)
            _allRotations[static_cast<size_t>(i)] =
                Engine::Maths::AngleAxis(static_cast<float>(random.Range(0, 180)), Engine::Maths::Up);
    }
}

bool MessyStackSettings::Full() {
    // Looks again in case the stack was not there at creation; without one the pile never counts
    // as full.
    if (!_stack) _stack = GetComponent<VaultStack>();
    return _stack && static_cast<int>(_stack->Items().size()) >= Max();
}

Engine::Vector3 MessyStackSettings::GetLocalPosition(int index) {
    // Tested first because the clamp below needs at least one slot. A maximum of 0 or less leaves
    // the tables empty.
    if (_allPositions.empty()) return _offset;
    const int slot = Full() ? _randomIndex : index;
    return _allPositions[static_cast<size_t>(std::clamp(slot, 0, static_cast<int>(_allPositions.size()) - 1))];
}

Engine::Quaternion MessyStackSettings::GetLocalRotation(int index) {
    if (_allRotations.empty()) return Engine::Quaternion(1, 0, 0, 0);
    if (Full()) {
        // Scales the 32-bit state to 0 up to Max() - 1: a state of 0x80000000 with a maximum of 10
        // gives 5. The product needs 64 bits. The pick is not clamped, so Max() must not exceed
        // the size of the tables.
        _randomIndex = static_cast<int>((static_cast<uint64_t>(_state) * static_cast<uint64_t>(Max())) >> 32);
        _state = XorShift(_state);
        return _allRotations[static_cast<size_t>(_randomIndex)];
    }
    return _allRotations[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(_allRotations.size()) - 1))];
}

// ---- packed -----------------------------------------------------------------

void PackedStackSettings::Counts::Describe(Engine::TypeBuilder<Counts>& type) {
    type.Name("BriskTools.Vault.PackedStackSettings.Counts");
    type.Field("x", &Counts::x).Field("y", &Counts::y).Field("z", &Counts::z);
}

void PackedStackSettings::Describe(Engine::TypeBuilder<PackedStackSettings>& type) {
    Engine::DescribeEnum<StackingModePriority>(
        {{"Surface", StackingModePriority::Surface}, {"Height", StackingModePriority::Height}});
    type.Name("BriskTools.Vault.PackedStackSettings").Base<StackSettings>();
    type.Field("_offset", &PackedStackSettings::_offset)
        .Field("_itemBoundSize", &PackedStackSettings::_itemBoundSize)
        .Field("_max", &PackedStackSettings::_max)
        .Field("_stackingPriority", &PackedStackSettings::_stackingPriority);
}

Engine::Vector3 PackedStackSettings::GetLocalPosition(int index) {
    using Core::Extensions::MathX;
    int a = 0, b = 0, n = 0, c = 0;
    const Engine::Vector3& cell = _itemBoundSize;
    if (_stackingPriority == StackingModePriority::Surface) {
        n = MathX::EuclidianDivision(index, _max.x, a);  // rows along x,
        c = MathX::EuclidianDivision(n, _max.z, b);      // then along z, then layer by layer
        // With 3 cells along x and 2 along z, index 7 gives a = 1, n = 2, b = 0, c = 1: second
        // cell in x, first in z, second layer. The added half centres the item in its cell, so
        // _offset is the corner of the block. _max.y plays no part, so layers go on rising.
        return _offset + Engine::Vector3(cell.x * (a + 0.5f), cell.y * (c + 0.5f), cell.z * (b + 0.5f));
    }
    n = MathX::EuclidianDivision(index, _max.y, a);  // columns upward,
    c = MathX::EuclidianDivision(n, _max.x, b);      // then along x, then along z
    // With 4 cells upward and 3 along x, index 13 gives a = 1, n = 3, b = 0, c = 1. Here _max.z is
    // the unused limit, and the pile grows along z.
    return _offset + Engine::Vector3(cell.x * (b + 0.5f), cell.y * (a + 0.5f), cell.z * (c + 0.5f));
}

}  // namespace BriskTools::Vault
