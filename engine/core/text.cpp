/*
 * Turns flags and floating-point numbers into text, and text back into values, without consulting
 * the locale. The numeric Parse overloads share one template that accepts a text only if all of it
 * was used; flags are matched by word instead.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cstdint>

namespace Engine::Text {

namespace {
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    // Parsed into a local so that a failure leaves out as it was.
    T v{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use and reports success for what came
    // before, so "12x" is caught only by comparing the end pointer. A leading space or plus sign
    // and a value out of T's range fail through the error code.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || text.empty()) return false;
    out = v;
    return true;
}

// Setting bit 0x20 turns 'T' (0x54) into 't' (0x74). This folds ASCII letters only, which is
// enough because b is a plain lower-case word in both uses.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    return true;
}
}  // namespace

std::string Of(bool v) {
    return v ? "True" : "False";
}
std::string Of(float v) {
    return fmt::format("{}", v);  // "{}" never consults the locale
}
std::string Of(double v) {
    return fmt::format("{}", v);
}

bool Parse(std::string_view text, float& out) {
    return ParseWhole(text, out);
}
bool Parse(std::string_view text, double& out) {
    return ParseWhole(text, out);
}
bool Parse(std::string_view text, int32_t& out) {
    return ParseWhole(text, out);
}
bool Parse(std::string_view text, int64_t& out) {
    return ParseWhole(text, out);
}
bool Parse(std::string_view text, bool& out) {
    if (SameLetters(text, "true")) return out = true, true;
    if (SameLetters(text, "false")) return out = false, true;
    return false;
}

}  // namespace Engine::Text
