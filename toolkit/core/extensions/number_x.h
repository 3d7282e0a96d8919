#pragma once
// Time, number and text functions. Time is game time in seconds, scaled.
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace BriskTools::Core::Extensions {

/// The game's timing primitive: every timed check goes through these two.
struct TimeX {
    /// (now - startTime) >= duration.
    static bool IsTimeUp(float startTime, float duration);
    /// (now - startTime) / duration, clamped to 0..1; duration must be positive.
    static float TimeProgression(float startTime, float duration);
};

struct ObjectX {
    /// Removes the object at the end of the frame (whatever forceImmediate
    /// says) and returns nothing, so a field can be cleared in one statement:
    /// `_fx = ObjectX::SafeDestroy(_fx, false);`
    template <class T>
    static T* SafeDestroy(T* obj, bool forceImmediate = false) {
        (void)forceImmediate;  // removals always wait for the end of the frame
        if (obj) obj->Destroy();
        return nullptr;
    }
};

struct MathX {
    static bool Inside(float value, float min, float max) { return min <= value && value <= max; }
    /// Truncating division: the remainder takes the sign of p. A zero divisor
    /// gives quotient 0 and remainder p.
    static int EuclidianDivision(int p, int d, int& r);
    /// Greatest common divisor of two positive integers.
    static int PGCD(int a, int b);
    /// value's place between iMin and iMax (clamped) applied between fMin and fMax.
    static float Remap(float value, float iMin, float iMax, float fMin, float fMax);
};

/// Short number texts for counters: "999", "1K", "12.34K", "2,5". Meant for
/// non-negative values; the culture never changes them.
struct StringX {
    static std::string ToStringFormated(float value);
    static std::string ToStringFormated(double value);
    static std::string ToStringFormated(int value);
    /// Decimal values come as their exact decimal text ("12.345").
    static std::string ToStringFormatedDecimal(std::string_view decimalText);
    /// number: a plain decimal text with "." as its point.
    static std::string Format(std::string_view number);
    /// 1 "K", 2 "M", 3 "B", 4 "T", 5 "Q"; above 5, the suffix of n - 5 then "Q".
    static std::string GetSuffix(int numberOfThousands);
    static std::string SeparateThousands(int value, std::string_view separator);
};

}  // namespace BriskTools::Core::Extensions
