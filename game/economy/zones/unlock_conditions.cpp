/*
 * Prices the levels of a zone and moves money toward them, one instalment per call. The zone's own
 * account is the running total, so what is still owed is the price less what that account holds.
 * The flow type decides which list is read: a table with one entry per level, or one list of
 * formulas used at any level. TryExecute answers Ended once nothing is owed, True when something
 * moved but more is owed, and False otherwise; CheckCurrentCondition looks at the zone's account
 * without moving anything.
 */
#include "game/economy/zones/unlock_conditions.h"

#include <algorithm>
#include <string>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "game/economy/vault/vault.h"
#include "game/economy/zones/unlock_zone.h"

namespace BriskTools::UnlockZone {

using Vault::Currency;
using Vault::Price;

namespace {
constexpr float kNoteOverHead = 2.4f;   // m over the payer's feet where a note leaves: clear of a capped head
constexpr float kNoteLeaveBack = 0.3f;  // m behind him where it leaves, so that the rise never crosses his face
constexpr float kNoteFarSide = 0.7f;    // m beyond the zone's centre where it lands, on the half the price leaves free
constexpr float kNoteBeyondPayer = 0.8f;  // m beyond the payer it lands at least, where his body hides the landing

// Away from the camera along the ground: the gameplay view looks toward -Z.
Engine::Vector3 AwayFromCamera() {
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        Engine::Vector3 f = camera->GetTransform().Forward();
        f.y = 0;
        // A camera looking straight down leaves almost nothing along the ground, and normalizing
        // that would give no usable direction, so the fixed one below is taken.
        if (Engine::Maths::Magnitude(f) > 1e-3f) return Engine::Maths::Normalized(f);
    }
    return Engine::Vector3(0, 0, -1);
}
}  // namespace

UnlockConditionsByPriceData::Flight UnlockConditionsByPriceData::PaymentFlight(const Engine::Vector3& payer,
                                                                               const Engine::Vector3& zone) {
    const Engine::Vector3 away = AwayFromCamera();
    Flight flight;
    flight.from = payer + Engine::Vector3(0, kNoteOverHead, 0) + away * kNoteLeaveBack;
    flight.to = zone + away * kNoteFarSide;
    flight.to.y = zone.y;
    // Distance of the landing past the payer, measured away from the camera. With away at (0, 0,
    // -1), the payer at the origin and the zone at z = 1, the landing is first z = 0.3, which is
    // -0.3 beyond him; it is pushed on by 1.1 and ends at z = -0.8.
    const float beyond = glm::dot(flight.to - payer, away);
    if (beyond < kNoteBeyondPayer) flight.to = flight.to + away * (kNoteBeyondPayer - beyond);
    return flight;
}

void UnlockConditionsData::Describe(Engine::TypeBuilder<UnlockConditionsData>& type) {
    type.Name("BriskTools.UnlockZone.UnlockConditionsData").Base<Engine::Asset>();
}

void UnlockConditionsByPriceData::LevelPriceConditions::Describe(Engine::TypeBuilder<LevelPriceConditions>& type) {
    type.Name("BriskTools.UnlockZone.LevelPriceConditions");
    type.Field("Prices", &LevelPriceConditions::Prices);
}

void UnlockConditionsByPriceData::Describe(Engine::TypeBuilder<UnlockConditionsByPriceData>& type) {
    Engine::DescribeEnum<ConditionsFlowType>(
        {{"ByLevels", ConditionsFlowType::ByLevels},
         {"ByLevelsWithLoopOnLastCondition", ConditionsFlowType::ByLevelsWithLoopOnLastCondition},
         {"ByFormula", ConditionsFlowType::ByFormula}});
    type.Name("BriskTools.UnlockZone.UnlockConditionsByPriceData").Base<UnlockConditionsData>();
    type.Field("_conditionsFlow", &UnlockConditionsByPriceData::_conditionsFlow)
        .Field("_conditionsBySimplePrices", &UnlockConditionsByPriceData::_conditionsBySimplePrices)
        .Field("_conditionsByFormulaPrices", &UnlockConditionsByPriceData::_conditionsByFormulaPrices);
}

// Replaces the table and leaves the formulas as they were. The flow alone decides which list is
// read, so pass a table flow with this overload and ByFormula with the other.
void UnlockConditionsByPriceData::SetConditions(ConditionsFlowType type, std::vector<LevelPriceConditions> levels) {
    _conditionsFlow = type;
    _conditionsBySimplePrices = std::move(levels);
}

void UnlockConditionsByPriceData::SetConditions(ConditionsFlowType type, std::vector<Vault::FormulaPrice> formulas) {
    _conditionsFlow = type;
    _conditionsByFormulaPrices = std::move(formulas);
}

int UnlockConditionsByPriceData::GetConditionsLenght() const {
    // By formula this counts prices, not levels.
    return static_cast<int>(_useByFormula() ? _conditionsByFormulaPrices.size() : _conditionsBySimplePrices.size());
}

// The pointers lead into this asset's own lists, so use them at once and do not keep them across a
// SetConditions.
std::vector<const Price*> UnlockConditionsByPriceData::GetPrices(const UnlockZone& zone) const {
    std::vector<const Price*> out;
    if (_useByFormula()) {
        for (const auto& p : _conditionsByFormulaPrices) out.push_back(&p);
        return out;
    }
    int level = zone.Level();
    // With three entries, level 3 gives an empty list, which makes GetAmount 0, GetCurrency null
    // and TryExecute False.
    if (level < 0 || level >= static_cast<int>(_conditionsBySimplePrices.size())) return out;
    for (const auto& p : _conditionsBySimplePrices[level].Prices) out.push_back(&p);
    return out;
}

float UnlockConditionsByPriceData::GetAmount(const UnlockZone& zone, int index) const {
    std::vector<const Price*> prices = GetPrices(zone);
    if (index < 0 || index >= static_cast<int>(prices.size())) return 0;
    return prices[index]->Get(zone.Level());
}

Currency* UnlockConditionsByPriceData::GetCurrency(const UnlockZone& zone, int index) const {
    std::vector<const Price*> prices = GetPrices(zone);
    if (index < 0 || index >= static_cast<int>(prices.size())) return nullptr;
    return prices[index]->currency.Get();
}

EReturnCondition UnlockConditionsByPriceData::Check(const UnlockPriceConditionArgs& args, int index) const {
    if (!args.Zone || !args.Zone->Account()) return EReturnCondition::False;
    const Vault::Account& account = *args.Zone->Account();
    bool can = false;
    if (_useByFormula()) {
        can = account.CanBuyPrices(_conditionsByFormulaPrices, index);
    } else if (index >= 0 && index < static_cast<int>(_conditionsBySimplePrices.size())) {
        // The index has already picked the entry, so 0 is passed here; the formulas are one list
        // for all levels and get the index itself.
        can = account.CanBuyPrices(_conditionsBySimplePrices[index].Prices, 0);
    }
    return can ? EReturnCondition::True : EReturnCondition::False;
}

EReturnCondition UnlockConditionsByPriceData::CheckCurrentCondition(const UnlockConditionArgs& args) const {
    // Arguments of another kind give null here and are answered with False.
    const auto* a = dynamic_cast<const UnlockPriceConditionArgs*>(&args);
    if (!a || !a->Zone) return EReturnCondition::False;
    int index = a->Zone->Level();
    if (index < 0) return EReturnCondition::False;
    if (index >= GetConditionsLenght()) {
        if (_conditionsFlow == ConditionsFlowType::ByLevels) return EReturnCondition::Ended;
        // The last entry repeats: with three entries, level 5 is checked against entry 2. An empty
        // table gives -1, which Check turns into False.
        index = GetConditionsLenght() - 1;
    }
    return Check(*a, index);
}

EReturnCondition UnlockConditionsByPriceData::TryExecute(const UnlockConditionArgs& args) const {
    const auto* a = dynamic_cast<const UnlockPriceConditionArgs*>(&args);
    if (!a || !a->Zone || !a->Collecter) return EReturnCondition::False;
    UnlockZone& zone = *a->Zone;
    ICollecter& collecter = *a->Collecter;
    const Vault::AccountPtr& zoneAccount = zone.Account();
    Vault::AccountPtr payer = collecter.Account();
    if (!zoneAccount || !payer) return EReturnCondition::False;

    // A formula needs the level to work out its amount; a table price was already chosen by level
    // in GetPrices.
    const int level = _useByFormula() ? zone.Level() : 0;
    std::vector<const Price*> prices = GetPrices(zone);
    // Without this, an empty list would leave complete true and the level would count as paid for
    // nothing.
    if (prices.empty()) return EReturnCondition::False;

    bool paidAny = false;
    bool complete = true;
    for (const Price* price : prices) {
        Currency* currency = price->currency.Get();
        const float amount = price->Get(level);
        // At least 1 is asked for, so that small prices still move on: 10 percent of 50 is 5, but
        // 10 percent of 5 would be only 0.5.
        const float stack = std::max(amount * a->StackPercent / 100.0f, 1.0f);
        const float rest = amount - zoneAccount->Get(currency);
        const float balance = payer->Get(currency);
        // A price already paid, or one the collecter holds nothing of, takes
        // nothing; it still counts toward whether the level is paid.
        if (rest <= 0 || balance <= 0 || !currency) {
            // Less than 1 still owed counts as paid, the same limit as for left below.
            if (rest >= 1) complete = false;
            continue;
        }
        // For a price of 100 at 25 percent with 90 already held, rest is 10 and stack 25. A payer
        // with 40 pays 10 and the price is settled; one with 4 pays 4 and leaves 6 owed.
        const float paid = std::min({rest, balance, stack});
        payer->Spend(currency, paid, Engine::Vector3(0));
        collecter.OnSpend();
        zoneAccount->Gain(currency, paid, Engine::Vector3(0));
        const Flight flight = PaymentFlight(collecter.Position(), zone.GetTransform().Position());
        Vault::Vault::CurrencyJumpAnimation(currency, flight.from, flight.to, FlightDuration, &zone, nullptr, true);
        float left = rest - paid;
        // The zone is told a whole number, so 0.4 would be reported as 0 while the level stayed
        // unpaid; dropping it keeps the two in step.
        if (left < 1) left = 0;
        zone.OnCharactePaid(*currency, static_cast<int>(left));
        paidAny = true;
        if (left > 0) complete = false;
    }
    // A level whose every price the zone already holds is paid, even when
    // this instalment could move nothing.
    if (complete) return EReturnCondition::Ended;
    return paidAny ? EReturnCondition::True : EReturnCondition::False;
}

void UnlockConditionsByPriceData::Check(const CheckReport& report) const {
    // Looks at the table only, whatever the flow. TryExecute takes no payment for a price without
    // a currency.
    for (size_t i = 0; i < _conditionsBySimplePrices.size(); ++i)
        for (const auto& p : _conditionsBySimplePrices[i].Prices)
            if (!p.currency)
                report("_conditionsBySimplePrices", "entry " + std::to_string(i) + " has a price with no currency");
}

}  // namespace BriskTools::UnlockZone
