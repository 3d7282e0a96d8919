#pragma once
// Unlock conditions: what each level of an unlock zone costs, and one
// instalment of its payment. One asset may price many zones; it keeps no
// state of its own: a zone's progress is its Level and its account.
//
// A level is paid only when every one of its prices is, whichever prices
// the collecter could pay in this instalment.

#include <cstdint>
#include <vector>

#include "engine/scene/asset.h"
#include "game/economy/vault/collecter.h"
#include "game/economy/vault/price.h"

namespace BriskTools::UnlockZone {

class UnlockZone;

enum class EReturnCondition : int32_t { False = 0, True = 1, Ended = 2 };

struct UnlockConditionArgs {
    virtual ~UnlockConditionArgs() = default;
};

class UnlockConditionsData : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<UnlockConditionsData>& type);
    /// Whether the zone's own account covers its current level.
    virtual EReturnCondition CheckCurrentCondition(const UnlockConditionArgs& args) const = 0;
    /// One instalment from the collecter to the zone.
    virtual EReturnCondition TryExecute(const UnlockConditionArgs& args) const = 0;
};

class UnlockConditionsByPriceData final : public UnlockConditionsData {
public:
    static void Describe(Engine::TypeBuilder<UnlockConditionsByPriceData>& type);

    enum class ConditionsFlowType : int32_t { ByLevels = 0, ByLevelsWithLoopOnLastCondition = 1, ByFormula = 2 };

    struct LevelPriceConditions {
        static void Describe(Engine::TypeBuilder<LevelPriceConditions>& type);
        std::vector<Vault::SimplePrice> Prices;
    };

    struct UnlockPriceConditionArgs final : UnlockConditionArgs {
        UnlockPriceConditionArgs(ICollecter* collecter, UnlockZone* zone, float stackPercent)
            : Collecter(collecter), Zone(zone), StackPercent(stackPercent) {}
        ICollecter* Collecter = nullptr;
        UnlockZone* Zone = nullptr;
        /// Instalment size, in percent of the price.
        float StackPercent = 100;
    };

    ConditionsFlowType ConditionsFlow() const { return _conditionsFlow; }
    bool _useByFormula() const { return _conditionsFlow == ConditionsFlowType::ByFormula; }
    const std::vector<LevelPriceConditions>& PriceConditions() const { return _conditionsBySimplePrices; }
    void SetConditions(ConditionsFlowType type, std::vector<LevelPriceConditions> levels);
    void SetConditions(ConditionsFlowType type, std::vector<Vault::FormulaPrice> formulas);

    /// The prices of the zone's current level; empty past the end of a table
    /// (both table flows stop taking payment after their last entry).
    std::vector<const Vault::Price*> GetPrices(const UnlockZone& zone) const;
    /// The index-th price of the current level: its amount at the zone's
    /// level, and its currency; 0 and null outside the level's prices.
    float GetAmount(const UnlockZone& zone, int index) const;
    Vault::Currency* GetCurrency(const UnlockZone& zone, int index) const;
    int GetConditionsLenght() const;
    /// The zone's own account can buy the prices of entry index.
    EReturnCondition Check(const UnlockPriceConditionArgs& args, int index) const;

    EReturnCondition CheckCurrentCondition(const UnlockConditionArgs& args) const override;
    EReturnCondition TryExecute(const UnlockConditionArgs& args) const override;

    void Check(const CheckReport& report) const override;

    ConditionsFlowType _conditionsFlow = ConditionsFlowType::ByLevels;
    std::vector<LevelPriceConditions> _conditionsBySimplePrices;
    std::vector<Vault::FormulaPrice> _conditionsByFormulaPrices;

    /// Seconds of a paid item's flight from the collecter to the zone.
    static constexpr float FlightDuration = 0.5f;

    /// Where a paid note leaves and lands: over the payer's head, and on the
    /// zone's far side as the camera sees it, at least a step beyond him, so
    /// that a long payment never hides him nor the price on the near half.
    struct Flight {
        Engine::Vector3 from{0}, to{0};
    };
    static Flight PaymentFlight(const Engine::Vector3& payer, const Engine::Vector3& zone);
};

}  // namespace BriskTools::UnlockZone
