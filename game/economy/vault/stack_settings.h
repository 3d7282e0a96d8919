#pragma once
// Stack layouts: where each item of a money pile sits, in the pile's local
// space. MessyStackSettings scatters the slots (repeatably, in creation
// order), PackedStackSettings lays them out in a grid.

#include <cstdint>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/scene/component.h"

namespace BriskTools::Vault {

class VaultStack;

class StackSettings : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StackSettings>& type);

    virtual int Max() = 0;
    virtual Engine::Vector3 GetLocalPosition(int index) = 0;
    virtual Engine::Quaternion GetLocalRotation(int index);
};

class MessyStackSettings final : public StackSettings {
public:
    enum class StackingZoneType : int32_t { Square = 0, Circle = 1 };

    static void Describe(Engine::TypeBuilder<MessyStackSettings>& type);
    static constexpr int MAX_ITERATION_DISTANCE = 5;

    int Max() override { return _max; }
    Engine::Vector3 GetLocalPosition(int index) override;
    Engine::Quaternion GetLocalRotation(int index) override;

    StackingZoneType _stackingZone = StackingZoneType::Square;
    Engine::Vector3 _offset{0};
    float _radius = 1;
    Engine::Vector2 _squareBound{1, 1};
    int _max = 20;
    float _minDistance = 0.25f;
    bool _randomRotation = true;

protected:
    void OnCreated() override;

private:
    struct SharedSeed {
        uint32_t _seed = 1;
    };
    bool Full();
    float Draw();
    Engine::Vector3 Candidate();

    std::vector<Engine::Vector3> _allPositions;
    std::vector<Engine::Quaternion> _allRotations;
    uint32_t _state = 1;
    int _randomIndex = 0;
    Engine::Ref<VaultStack> _stack;
};

class PackedStackSettings final : public StackSettings {
public:
    enum class StackingModePriority : int32_t { Surface = 0, Height = 1 };

    /// Item counts along x, y and z; data spells it {"x", "y", "z"}.
    struct Counts {
        static void Describe(Engine::TypeBuilder<Counts>& type);
        int x = 0, y = 0, z = 0;
    };

    static void Describe(Engine::TypeBuilder<PackedStackSettings>& type);

    int Max() override { return _max.x * _max.y * _max.z; }
    /// Slots at or past Max() go on with the pattern beyond the grid.
    Engine::Vector3 GetLocalPosition(int index) override;

    Engine::Vector3 _offset{0};
    Engine::Vector3 _itemBoundSize{0};
    Counts _max{5, 10, 5};
    StackingModePriority _stackingPriority = StackingModePriority::Surface;
};

}  // namespace BriskTools::Vault
