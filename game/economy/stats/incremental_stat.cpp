/*
 * Works out a stat's value and cost at a level from a formula, an ease or a curve. Value and cost
 * share one path: each packs its settings into a Progression for Evaluate, which hands formulas to
 * Resolve. Resolve fills in the level and the current values of other stats, which can lead back
 * into Evaluate for those stats. The shared list of stats under evaluation stops such chains from
 * going round forever. UpdateContent stores the results per level in tables and preview curves,
 * which stay as they are until it runs again.
 */
#include "game/economy/stats/incremental_stat.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/maths/maths.h"
#include "engine/runtime.h"
#include "engine/storage/preferences.h"
#include "game/economy/formula/expression_parser.h"

namespace BriskTools::Tierkit {

namespace {

using Zorvan::ExpressionParser::ExpressionParser;

/// What every stat of a run shares: one parser, and the stats whose values
/// are being worked out, to catch formulas that refer back to themselves.
struct StatFormulas {
    std::unique_ptr<ExpressionParser> parser;
    // Used as a stack: a stat is pushed when its value formula starts and popped when that ends,
    // so the last entry is the innermost evaluation.
    std::vector<const IncrementalStat*> evaluating;

    ExpressionParser& Parser() {
        if (!parser) parser = std::make_unique<ExpressionParser>();
        return *parser;
    }
    static StatFormulas& Get() { return Engine::Runtime::Current().GetStorage().Get<StatFormulas>(); }
};

/// Raised where a value formula reaches a stat whose value is already being
/// worked out; that stat's own evaluation catches it and gives 0.
struct StatCycle {
    const IncrementalStat* stat;
};

/// An enum's name, or its number when it has none.
std::string NameOf(ProgressionType type) {
    switch (type) {
        case ProgressionType::Formula: return "Formula";
        case ProgressionType::Ease: return "Ease";
        case ProgressionType::Curve: return "Curve";
    }
    return std::to_string(static_cast<int>(type));
}

// The keys run from 0 to 1 because curves are read at a level ratio, which stays in that range.
Engine::AnimationCurve UnitCurve() {
    return Engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

}  // namespace

void LevelValue::Describe(Engine::TypeBuilder<LevelValue>& type) {
    type.Name("BriskTools.Tierkit.LevelValue");
    type.Field("level", &LevelValue::level).Field("value", &LevelValue::value);
}

void IncrementalStat::Describe(Engine::TypeBuilder<IncrementalStat>& type) {
    Engine::DescribeEnum<ProgressionType>(
        {{"Formula", ProgressionType::Formula}, {"Ease", ProgressionType::Ease}, {"Curve", ProgressionType::Curve}});
    type.Name("BriskTools.Tierkit.IncrementalStat").Base<Engine::Asset>();
    type.Field("saveLevelInPrefs", &IncrementalStat::saveLevelInPrefs)
        .Field("prefsKey", &IncrementalStat::prefsKey)
        .Field("statsUsedInFormulas", &IncrementalStat::statsUsedInFormulas)
        .Field("maxLevel", &IncrementalStat::maxLevel)
        .Field("clampMaxLevelForFormulas", &IncrementalStat::clampMaxLevelForFormulas)
        .Field("valueProgressionType", &IncrementalStat::valueProgressionType)
        .Field("valueFormula", &IncrementalStat::valueFormula, {"formula"})
        .Field("clampMinMaxValue", &IncrementalStat::clampMinMaxValue)
        .Field("valueEase", &IncrementalStat::valueEase)
        .Field("valueCurve", &IncrementalStat::valueCurve, {"curve:100"})
        .Field("lerpValueCurve", &IncrementalStat::lerpValueCurve)
        .Field("minValue", &IncrementalStat::minValue)
        .Field("maxValue", &IncrementalStat::maxValue)
        .Field("costProgressionType", &IncrementalStat::costProgressionType)
        .Field("costFormula", &IncrementalStat::costFormula, {"formula"})
        .Field("clampMinMaxCost", &IncrementalStat::clampMinMaxCost)
        .Field("costEase", &IncrementalStat::costEase)
        .Field("costCurve", &IncrementalStat::costCurve, {"curve:100"})
        .Field("lerpCostCurve", &IncrementalStat::lerpCostCurve)
        .Field("minCost", &IncrementalStat::minCost)
        .Field("maxCost", &IncrementalStat::maxCost)
        .Field("valueCurvePreview", &IncrementalStat::valueCurvePreview, {"curve:100"})
        .Field("costCurvePreview", &IncrementalStat::costCurvePreview, {"curve:100"})
        .Field("valueByLevel", &IncrementalStat::valueByLevel)
        .Field("costByLevel", &IncrementalStat::costByLevel);
}

IncrementalStat::IncrementalStat() : valueCurve(UnitCurve()), costCurve(UnitCurve()) {}

// With saving on, the preferences hold the level and the field is not read; a stat never saved is
// at level 1.
int IncrementalStat::Level() const {
    return saveLevelInPrefs ? Engine::Preferences::Get().GetInt(PrefsKey(), 1) : level;
}

// With a maximum of 10 in force, 15 becomes 10 and -3 becomes 1; with no maximum 15 stays. The
// level is stored before the event fires, so listeners that read Level() see the new one, and they
// receive the limited number, not the requested one.
void IncrementalStat::SetLevel(int value) {
    int result = value <= 0 ? 1 : HasMaxLevel() ? std::min(value, maxLevel) : value;
    level = result;
    if (saveLevelInPrefs) Engine::Preferences::Get().SetInt(PrefsKey(), result);
    OnLevelUpdated.Invoke(result);
}

int IncrementalStat::SavedLevel() const {
    return Engine::Preferences::Get().GetInt(PrefsKey(), 1);
}

// Writes the preference as given: no limits, no event, and the level field keeps its value.
void IncrementalStat::SetSavedLevel(int value) {
    Engine::Preferences::Get().SetInt(PrefsKey(), value);
}

// Eases and curves spread their range over the levels and so need a last one. A stat with formulas
// for both value and cost has a maximum only when clampMaxLevelForFormulas is set.
bool IncrementalStat::HasMaxLevel() const {
    return clampMaxLevelForFormulas || valueProgressionType != ProgressionType::Formula ||
           costProgressionType != ProgressionType::Formula;
}

// Level 1 gives 0 and the top level gives 1. With maxLevel 5, level 3 gives 2 / 4 = 0.5 and level
// 9 is held at 1. Taking at least 2 as the top keeps the divisor from being zero.
float IncrementalStat::GetLevelRatio(int at) const {
    const int top = std::max(maxLevel, 2);  // as UpdateContent keeps it, also before it has run
    return std::clamp(static_cast<float>(at - 1) / static_cast<float>(top - 1), 0.0f, 1.0f);
}

float IncrementalStat::GetValueAtLevel(int at) {
    // The leading flag tells value from cost. It ends up as isValue in Resolve, where it decides
    // whether the stat is marked as being evaluated.
    return Evaluate({true, valueProgressionType, valueFormula, clampMinMaxValue, valueEase, valueCurve, lerpValueCurve,
                     minValue, maxValue},
                    at);
}

float IncrementalStat::GetCostAtLevel(int at) {
    return Evaluate({false, costProgressionType, costFormula, clampMinMaxCost, costEase, costCurve, lerpCostCurve,
                     minCost, maxCost},
                    at);
}

float IncrementalStat::Evaluate(const Progression& p, int at) {
    switch (p.type) {
        case ProgressionType::Curve: {
            const float a = p.curve.Evaluate(GetLevelRatio(at));
            // With lerping, the curve gives a share of the range: 0.25 between 10 and 30 is 15.
            // Without it the curve's own number is the result, and min and max play no part.
            return p.lerpCurve ? p.min + (p.max - p.min) * std::clamp(a, 0.0f, 1.0f) : a;
        }
        case ProgressionType::Ease: {
            const float e = Engine::Eases::Evaluate(p.ease, GetLevelRatio(at));
            // The clamp cuts off eases that overshoot, so the result stays between min and max.
            return p.min + (p.max - p.min) * std::clamp(e, 0.0f, 1.0f);
        }
        case ProgressionType::Formula: {
            // Formulas do not go through GetLevelRatio, so the level is limited here: with
            // maxLevel 10, level 14 is computed as 10.
            if (clampMaxLevelForFormulas) at = std::min(at, maxLevel);
            const auto result = static_cast<float>(Resolve(p.formula, at, p.isValue));
            // Not std::clamp: a range set upside down in data must not be undefined.
            return p.clampMinMax ? Engine::Maths::Clamp(result, p.min, p.max) : result;
        }
    }
    Engine::Log::Error("{0} not handled", NameOf(p.type));
    return 0;
}

// Evaluates any formula with this stat's references, without the level limit or the min and max
// range. The stat is not marked, so the formula may use this stat's own value if it is listed in
// statsUsedInFormulas.
double IncrementalStat::EvaluateExpression(const std::string& formula, int at) const {
    return Resolve(formula, at, false);
}

// Parses the formula, sets the level and the referenced stats as parameters, then computes the
// result. Stats are matched by asset name, so a formula must spell the name exactly.
double IncrementalStat::Resolve(const std::string& formula, int at, bool isValue) const {
    StatFormulas& shared = StatFormulas::Get();
    std::shared_ptr<Zorvan::ExpressionParser::Expression> expression;
    try {
        expression = shared.Parser().EvaluateExpression(formula);
    } catch (const std::exception&) {
        return 0;  // a formula that does not parse is worth 0, silently
    }
    if (auto* p = expression->Find("Level")) p->SetValue(at);
    if (auto* p = expression->Find("level")) p->SetValue(at);

    // Value formulas mark their stat while they read the others, so a stat
    // reached again is a cycle rather than an endless recursion.
    if (isValue) shared.evaluating.push_back(this);
    // Takes the mark off on every way out, whether by return or exception. A mark left behind
    // would make later evaluations see a cycle that is not there. Cost formulas push nothing, so
    // they must pop nothing.
    struct Pop {
        StatFormulas& s;
        bool active;
        ~Pop() {
            if (active) s.evaluating.pop_back();
        }
    } pop{shared, isValue};
    try {
        for (const Engine::Ref<IncrementalStat>& ref : statsUsedInFormulas) {
            IncrementalStat* stat = ref.Get();
            auto* p = stat ? expression->Find(stat->Name()) : nullptr;
            // A listed stat that the formula does not name is skipped before it is evaluated, so
            // it costs nothing and cannot form a cycle.
            if (!p) continue;
            // If A's value uses B and B's uses A, evaluating A marks A, then B. B finds A in the
            // list and throws; B's handler passes the exception on, and A's handler logs it and
            // gives 0.
            if (std::find(shared.evaluating.begin(), shared.evaluating.end(), stat) != shared.evaluating.end())
                throw StatCycle{stat};
            // The other stat is taken at its own current level, not at the level asked for here.
            // Tables built from this formula therefore depend on where the other stats stood at
            // the time.
            p->SetValue(stat->GetValueAtLevel(stat->Level()));
        }
    } catch (const StatCycle& cycle) {
        if (cycle.stat != this || !isValue) throw;
        Engine::Log::Error("IncrementalStat {0}: its value formula refers back to itself, so its value is 0", Name());
        return 0;
    }
    return expression->Value();
}

// Computed afresh on each call, with level 1 at index 0.
std::vector<float> IncrementalStat::GetValues() {
    std::vector<float> out;
    for (int i = 1; i <= maxLevel; ++i) out.push_back(GetValueAtLevel(i));
    return out;
}

std::vector<float> IncrementalStat::GetCosts() {
    std::vector<float> out;
    for (int i = 1; i <= maxLevel; ++i) out.push_back(GetCostAtLevel(i));
    return out;
}

bool IncrementalStat::UsingFormulas() const {
    return valueProgressionType == ProgressionType::Formula || costProgressionType == ProgressionType::Formula;
}

// Unlike HasMaxLevel, this leaves clampMaxLevelForFormulas out of account.
bool IncrementalStat::NeedsMaxLevel() const {
    return valueProgressionType != ProgressionType::Formula || costProgressionType != ProgressionType::Formula;
}

namespace {
// Mirrors the cases in Evaluate: true where min and max affect the result. A change to how
// Evaluate uses the range must be made here too.
bool NeedsMinMax(ProgressionType type, bool lerpCurve, bool clampFormula) {
    switch (type) {
        case ProgressionType::Curve: return lerpCurve;
        case ProgressionType::Ease: return true;
        case ProgressionType::Formula: return clampFormula;
    }
    return false;
}
}  // namespace

bool IncrementalStat::NeedsMinMaxValue() const {
    return NeedsMinMax(valueProgressionType, lerpValueCurve, clampMinMaxValue);
}

bool IncrementalStat::NeedsMinMaxCost() const {
    return NeedsMinMax(costProgressionType, lerpCostCurve, clampMinMaxCost);
}

void IncrementalStat::UpdateContent() {
    // Goes through SetLevel so that the saved level and the listeners follow the lowered level.
    if (HasMaxLevel() && Level() > maxLevel) SetLevel(maxLevel);
    maxLevel = std::max(maxLevel, 2);
    // Everything is emptied first, so repeated calls rebuild the tables instead of adding to them.
    // The entry for level i ends up at index i - 1.
    valueByLevel.clear();
    costByLevel.clear();
    valueCurvePreview.Clear();
    costCurvePreview.Clear();
    for (int i = 1; i <= maxLevel; ++i) {
        const float value = GetValueAtLevel(i), cost = GetCostAtLevel(i);
        valueByLevel.push_back({i, value});
        costByLevel.push_back({i, cost});
        valueCurvePreview.AddKey({static_cast<float>(i), value, 0, 0});
        costCurvePreview.AddKey({static_cast<float>(i), cost, 0, 0});
    }
}

// Reports the parse errors that Resolve silently turns into 0. Only formulas in use are parsed,
// and names the parser accepts are not compared with the listed stats. The local parser keeps this
// independent of the running game's shared storage.
void IncrementalStat::Check(const CheckReport& report) const {
    auto check = [&](ProgressionType type, const std::string& formula, const char* field) {
        if (type != ProgressionType::Formula) return;
        try {
            ExpressionParser().EvaluateExpression(formula);
        } catch (const std::exception& e) {
            report(field, "the formula \"" + formula + "\" does not parse: " + e.what());
        }
    };
    check(valueProgressionType, valueFormula, "valueFormula");
    check(costProgressionType, costFormula, "costFormula");
}

}  // namespace BriskTools::Tierkit
