#pragma once
// SpeedRVBonus: the pickup of the player's timed speed boost, with the look
// of its kind (shoes, car, horse, jetpack, plane). It is placed only while
// no speed boost runs. The fixed-kind classes below keep their own kind
// whatever the scene says; a plain one takes the kind the scene sets.
#include <cstdint>

#include "services/bonuses/rv_bonus.h"

namespace Garage {

class SpeedRVBonus : public RVBonus {
public:
    enum class ESpeedType : int32_t { Shoes = 0, Car = 1, Horse = 2, Jetpack = 3, Plane = 4 };

    static void Describe(Engine::TypeBuilder<SpeedRVBonus>& type);
    SpeedRVBonus() { _bonusType = BonusType::Speed; }

    /// Only while the speed gauge reads no boost running.
    bool IsAvailable() const override;
    ESpeedType SpeedType() const { return _speedType; }

protected:
    void OnPlayerTriggerEnter() override;
    void OnMenuHide() override;
    void OnRVSuccess(Menus::RVBonusMenu& menu) override;

    ESpeedType _speedType = ESpeedType::Shoes;
};

/// A speed pickup of one fixed kind.
template <SpeedRVBonus::ESpeedType Kind>
class FixedSpeedRVBonus : public SpeedRVBonus {
public:
    FixedSpeedRVBonus() { _speedType = Kind; }

protected:
    // The scene may have set another kind; this one is the class's.
    void OnCreated() override {
        SpeedRVBonus::OnCreated();
        _speedType = Kind;
    }
};

class SpeedRVShoes final : public FixedSpeedRVBonus<SpeedRVBonus::ESpeedType::Shoes> {
public:
    static void Describe(Engine::TypeBuilder<SpeedRVShoes>& type);
};
class SpeedRVCar final : public FixedSpeedRVBonus<SpeedRVBonus::ESpeedType::Car> {
public:
    static void Describe(Engine::TypeBuilder<SpeedRVCar>& type);
};
class SpeedRVHorse final : public FixedSpeedRVBonus<SpeedRVBonus::ESpeedType::Horse> {
public:
    static void Describe(Engine::TypeBuilder<SpeedRVHorse>& type);
};
class SpeedRVJetpack final : public FixedSpeedRVBonus<SpeedRVBonus::ESpeedType::Jetpack> {
public:
    static void Describe(Engine::TypeBuilder<SpeedRVJetpack>& type);
};
class SpeedRVPlane final : public FixedSpeedRVBonus<SpeedRVBonus::ESpeedType::Plane> {
public:
    static void Describe(Engine::TypeBuilder<SpeedRVPlane>& type);
};

}  // namespace Garage
