/*
 * Answers timed checks against the engine's clock, does small integer and range arithmetic, and
 * writes short counter texts. Those texts take two stages: a value's decimal text is rounded to at
 * most two decimals by work on its digits, then Format shortens it with a thousands suffix or
 * writes it with a decimal comma. Rounding comes first, so 999.996 becomes 1000 and shows as 1K.
 */
#include "toolkit/core/extensions/number_x.h"

#include <algorithm>
#include <climits>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/maths/maths.h"

namespace BriskTools::Core::Extensions {

bool TimeX::IsTimeUp(float startTime, float duration) {
    return Engine::Time::Now() - startTime >= duration;
}

float TimeX::TimeProgression(float startTime, float duration) {
    return Engine::Maths::Clamp01((Engine::Time::Now() - startTime) / duration);
}

int MathX::EuclidianDivision(int p, int d, int& r) {
    if (d == 0) {
        r = p;
        return 0;
    }
    // Dividing here would be undefined behaviour, so the wrapped quotient is returned directly.
    if (p == INT_MIN && d == -1) {  // the one quotient that does not fit
        r = 0;
        return INT_MIN;
    }
    int q = p / d;
    // -7 by 2 gives q = -3 and r = -7 + 6 = -1.
    r = p - q * d;
    return q;
}

int MathX::PGCD(int a, int b) {
    int high = std::max(a, b), low = std::min(a, b);
    // Keeps the first modulo below from dividing by zero. 12 and 18 then go 18 % 12 = 6, 12 % 6 =
    // 0, and the result is 6.
    if (low == 0) return high;
    for (int rest = high % low; rest != 0; rest = high % low) {
        high = low;
        low = rest;
    }
    return low;
}

// 15 from 10..20 onto 0..100 gives 50; 25 is held at the end of the input range and gives 100.
float MathX::Remap(float value, float iMin, float iMax, float fMin, float fMax) {
    return Engine::Maths::LerpUnclamped(fMin, fMax, Engine::Maths::InverseLerp(iMin, iMax, value));
}

namespace {

// "#.##" over a plain decimal text: at most two decimals, rounded half away
// from zero on the decimal digits, no leading zero, and zero as an empty text.
std::string PatternTwoDecimals(std::string text) {
    if (!text.empty() && text[0] == '-') text.erase(0, 1);  // outside the domain; keep the digits
    auto e = text.find_first_of("eE");
    if (e != std::string::npos) {  // shortest texts of large or tiny values use an exponent
        int exp = std::stoi(text.substr(e + 1));
        std::string mant = text.substr(0, e);
        auto dot = mant.find('.');
        std::string digits = dot == std::string::npos ? mant : mant.substr(0, dot) + mant.substr(dot + 1);
        // Where the point falls among the digits once the exponent is applied: 1.5e+07 has digits
        // 15 and point 8, so six zeros follow; 1.25e-05 has point -4, so four zeros go between
        // "0." and 125.
        int point = static_cast<int>(dot == std::string::npos ? mant.size() : dot) + exp;
        if (point <= 0) {
            text = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
        } else if (point >= static_cast<int>(digits.size())) {
            text = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
        } else {
            text = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
        }
    }
    auto dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
    // Only the third decimal decides, and it must be read before the cut below drops it.
    bool up = frac.size() > 2 && frac[2] >= '5';
    if (frac.size() > 2) frac.resize(2);
    std::string digits = whole + frac;
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i) digits[static_cast<size_t>(i)] = '0';
        // Every kept digit was a 9: 9.996 leaves digits 000, which become 1000, and whole must
        // grow to two characters so that the split below gives 10 and 00.
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            whole.insert(whole.begin(), '0');  // one more integer digit
        } else {
            ++digits[static_cast<size_t>(i)];
        }
    }
    whole = digits.substr(0, whole.size());
    frac = digits.substr(whole.size());
    // An all-zero whole part finds no other digit; the size limit then erases it all, so 0.5
    // becomes ".5" and Format puts the 0 back.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    return frac.empty() ? whole : whole + "." + frac;
}

}  // namespace

// A float is not widened to double first: 1.005f would then show digits just below 1.005 and round
// down instead of up.
std::string StringX::ToStringFormated(float value) {
    return Format(PatternTwoDecimals(Engine::Text::Of(value)));
}
std::string StringX::ToStringFormated(double value) {
    return Format(PatternTwoDecimals(Engine::Text::Of(value)));
}
std::string StringX::ToStringFormated(int value) {
    return Format(PatternTwoDecimals(Engine::Text::Of(value)));
}
std::string StringX::ToStringFormatedDecimal(std::string_view decimalText) {
    return Format(PatternTwoDecimals(std::string(decimalText)));
}

std::string StringX::Format(std::string_view number) {
    auto dot = number.find('.');
    std::string_view whole = number.substr(0, dot);
    std::string_view frac = dot == std::string_view::npos ? std::string_view{} : number.substr(dot + 1);
    const size_t length = whole.size();
    // From four integer digits on, the decimals are ignored and the next two digits are cut, not
    // rounded: 12345 has lead 2 and gives 12.34K, 1999 gives 1.99K, 1000 gives 1K.
    if (length >= 4) {
        const int thousands = static_cast<int>((length - 1) / 3);
        const size_t lead = length - 3 * static_cast<size_t>(thousands);
        std::string result(whole.substr(0, lead));
        std::string_view next = whole.substr(lead, 2);  // dropped digits carry nothing
        if (next != "00") result += "." + std::string(next);
        return result + GetSuffix(thousands);
    }
    std::string result = whole.empty() ? "0" : std::string(whole);
    if (!frac.empty()) result += "," + std::string(frac);
    return result;
}

std::string StringX::GetSuffix(int numberOfThousands) {
    switch (numberOfThousands) {
        case 1: return "K";
        case 2: return "M";
        case 3: return "B";
        case 4: return "T";
        case 5: return "Q";
        // 6 gives KQ and 11 gives KQQ; zero or less gives no suffix.
        default: return numberOfThousands > 5 ? GetSuffix(numberOfThousands - 5) + "Q" : "";
    }
}

std::string StringX::SeparateThousands(int value, std::string_view separator) {
    std::string digits = Engine::Text::Of(value);
    // Digits left over before the groups of three: 1234567 has a head of 1, then 234 and 567.
    const size_t head = digits.size() % 3;
    std::string result = digits.substr(0, head);
    for (size_t i = head; i < digits.size(); i += 3) result += std::string(separator) + digits.substr(i, 3);
    if (!result.empty() && (result[0] == ' ' || result[0] == ',')) result.erase(0, 1);
    return result;
}

}  // namespace BriskTools::Core::Extensions
