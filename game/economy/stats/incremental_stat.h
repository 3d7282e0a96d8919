#pragma once
// IncrementalStat: an upgradable stat that turns a level (1, 2, 3 ...) into a
// value and a cost: a lane's revenue per car, the price of a zone level. Each
// follows a formula ("Level ^ 2"), an easing between a minimum and a maximum,
// or a curve over the level ratio. The stat keeps its own current level,
// in the preference store under "Tierkit_" + prefsKey when asked to.
//
// Formulas may read the current values of other stats by their asset names.
// A formula that does not parse gives 0 without a word (the content check
// reports it instead); stats whose values refer back to themselves, directly
// or round a cycle, give 0 with an error in the log.

#include <string>
#include <vector>

#include "engine/reflection/type_info.h"
#include "engine/scene/asset.h"
#include "engine/scheduling/event.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace BriskTools::Tierkit {

enum class ProgressionType { Formula = 0, Ease = 1, Curve = 2 };

struct LevelValue {
    static void Describe(Engine::TypeBuilder<LevelValue>& type);
    int level = 0;
    double value = 0;
};

class IncrementalStat final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<IncrementalStat>& type);
    IncrementalStat();

    /// The current level: the stored one (1 when none) with saveLevelInPrefs.
    int Level() const;
    /// Values of 0 or less become 1; with HasMaxLevel the top is maxLevel.
    /// Stores the level and raises OnLevelUpdated.
    void SetLevel(int value);
    /// The stored integer itself, without clamping or event.
    int SavedLevel() const;
    void SetSavedLevel(int value);
    bool HasMaxLevel() const;

    float Value() { return GetValueAtLevel(Level()); }
    float Cost() { return GetCostAtLevel(Level()); }
    float GetValueAtLevel(int level);
    float GetCostAtLevel(int level);
    /// (level - 1) / (maxLevel - 1), limited to 0..1.
    float GetLevelRatio(int level) const;
    /// Entry i is the value (cost) at level i + 1.
    std::vector<float> GetValues();
    std::vector<float> GetCosts();

    Engine::Event<int> OnLevelUpdated;

    // Which fields matter for the chosen progressions.
    bool UsingFormulas() const;
    bool NeedsMaxLevel() const;
    bool NeedsMinMaxValue() const;
    bool NeedsMinMaxCost() const;

    /// Applies edits: keeps the level and maxLevel in range and fills the
    /// preview tables. Runs when the stat is loaded.
    void UpdateContent();
    void OnLoaded() override { UpdateContent(); }
    /// Reports a used formula that does not parse.
    void Check(const CheckReport& report) const override;

    /// A formula at a level, with the listed stats' current values; 0 when
    /// it does not parse.
    double EvaluateExpression(const std::string& formula, int level) const;

    // Data, as content names it.
    bool saveLevelInPrefs = true;
    std::string prefsKey;
    std::vector<Engine::Ref<IncrementalStat>> statsUsedInFormulas;
    int maxLevel = 100;
    bool clampMaxLevelForFormulas = false;
    ProgressionType valueProgressionType = ProgressionType::Formula;
    std::string valueFormula = "Level ^ 2";
    bool clampMinMaxValue = false;
    Engine::Ease valueEase = Engine::Ease::OutQuad;
    Engine::AnimationCurve valueCurve;
    bool lerpValueCurve = true;
    float minValue = 0, maxValue = 100;
    ProgressionType costProgressionType = ProgressionType::Formula;
    std::string costFormula = "Level ^ 3";
    bool clampMinMaxCost = false;
    Engine::Ease costEase = Engine::Ease::OutQuad;
    Engine::AnimationCurve costCurve;
    bool lerpCostCurve = true;
    float minCost = 0, maxCost = 100;
    Engine::AnimationCurve valueCurvePreview, costCurvePreview;
    std::vector<LevelValue> valueByLevel, costByLevel;

private:
    struct Progression {
        bool isValue;
        ProgressionType type;
        const std::string& formula;
        bool clampMinMax;
        Engine::Ease ease;
        const Engine::AnimationCurve& curve;
        bool lerpCurve;
        float min, max;
    };
    float Evaluate(const Progression& p, int level);
    double Resolve(const std::string& formula, int level, bool isValue) const;
    std::string PrefsKey() const { return std::string(prefsPrefix) + prefsKey; }

    static constexpr const char* prefsPrefix = "Tierkit_";
    int level = 1;
};

}  // namespace BriskTools::Tierkit
