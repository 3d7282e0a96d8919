/*
 * Converts console values to text, and typed text to numbers, by passing each one to the engine's
 * text helpers.
 */
#include "debug/value_text.h"

#include "engine/core/text.h"

namespace BriskTools::Vesper {

std::string NumberText(float v) {
    return Engine::Text::Of(v);
}
std::string NumberText(double v) {
    return Engine::Text::Of(v);
}
std::string NumberText(int64_t v) {
    return Engine::Text::Of(v);
}

// Integers are tested before numbers in general, because is_number accepts them too: 5 goes
// through int64_t, 0.5 through double.
std::string ValueText(const Engine::Json& v) {
    if (v.is_boolean()) return Engine::Text::Of(v.get<bool>());
    if (v.is_number_integer()) return Engine::Text::Of(v.get<int64_t>());
    if (v.is_number()) return Engine::Text::Of(v.get<double>());
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return std::string();
    return v.dump();
}

bool ParseNumber(std::string_view text, int64_t& out) {
    return Engine::Text::Parse(text, out);
}
bool ParseNumber(std::string_view text, double& out) {
    return Engine::Text::Parse(text, out);
}

}  // namespace BriskTools::Vesper
