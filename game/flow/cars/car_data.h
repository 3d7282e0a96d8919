#pragma once
// CarData: what one kind of customer asks for. A request asset is shared;
// each car works on its own copy, made by Init.
#include "engine/scene/asset.h"

namespace Garage {

class CarData final : public Engine::Asset {
public:
    enum class EFuelType { None = 0, Red = 1, Yellow = 2, Green = 3 };
    enum class EPaintType { None = 0, Blue = 1, Red = 2, Yellow = 3, Green = 4 };
    /// Flags: one car may ask for several parts.
    enum ERepairType { Door = 1, Trunk = 2, Hood = 4 };

    static void Describe(Engine::TypeBuilder<CarData>& type);

    /// Copies every request field of carDataRef into this copy.
    void Init(const CarData& carDataRef);

    bool IsDirty() const { return _isDirty; }
    EFuelType FuelType() const { return _fuelType; }
    bool IsFuel() const { return _isFuel; }
    EPaintType PaintingRequested() const { return _paintingRequested; }
    int RepairType() const { return _repairRequested; }
    bool IsBackTireInflated() const { return _isBackTireInflated; }
    bool IsFrontTireInflated() const { return _isFrontTireInflated; }
    int MissingTire() const { return _missingTire; }

private:
    bool _isDirty = true;
    EFuelType _fuelType = EFuelType::Red;
    bool _isFuel = true;
    EPaintType _paintingRequested = EPaintType::None;
    int _repairRequested = 0;
    bool _isBackTireInflated = false;
    bool _isFrontTireInflated = false;
    int _missingTire = 0;  // which tire is missing: 0 or 1
};

}  // namespace Garage
