/*
 * Registers the request's enums and serialized fields with the type builder, and fills one request
 * from another so that a car can own its copy.
 */
#include "game/flow/cars/car_data.h"

#include "engine/reflection/type_builder.h"

namespace Garage {

void CarData::Describe(Engine::TypeBuilder<CarData>& type) {
    Engine::DescribeEnum<EFuelType>({{"None", EFuelType::None},
                                     {"Red", EFuelType::Red},
                                     {"Yellow", EFuelType::Yellow},
                                     {"Green", EFuelType::Green}});
    Engine::DescribeEnum<EPaintType>({{"None", EPaintType::None},
                                      {"Blue", EPaintType::Blue},
                                      {"Red", EPaintType::Red},
                                      {"Yellow", EPaintType::Yellow},
                                      {"Green", EPaintType::Green}});
    type.Name("Garage.CarData").Base<Engine::Asset>();
    // _repairRequested is registered as a plain int because it holds a sum of ERepairType flags:
    // door and hood together are 1 + 4 = 5.
    type.Field("_isDirty", &CarData::_isDirty)
        .Field("_fuelType", &CarData::_fuelType)
        .Field("_isFuel", &CarData::_isFuel)
        .Field("_paintingRequested", &CarData::_paintingRequested)
        .Field("_repairRequested", &CarData::_repairRequested)
        .Field("_isBackTireInflated", &CarData::_isBackTireInflated)
        .Field("_isFrontTireInflated", &CarData::_isFrontTireInflated)
        .Field("_missingTire", &CarData::_missingTire);
}

// Copies field by field, so a request field added later needs a line here as well as in Describe.
// Without it the copy would keep its default, as _isDirty would stay true for a clean car.
void CarData::Init(const CarData& carDataRef) {
    _isDirty = carDataRef._isDirty;
    _fuelType = carDataRef._fuelType;
    _paintingRequested = carDataRef._paintingRequested;
    _isFuel = carDataRef._isFuel;
    _repairRequested = carDataRef._repairRequested;
    _isBackTireInflated = carDataRef._isBackTireInflated;
    _isFrontTireInflated = carDataRef._isFrontTireInflated;
    _missingTire = carDataRef._missingTire;
}

}  // namespace Garage
