#pragma once
// Texts of numbers and flags, the same on every machine: the locale never
// changes the decimal point or adds separators, and flags read "True" and
// "False", as labels and saved texts expect.

#include <concepts>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Engine::Text {

std::string Of(bool v);
/// The shortest text that reads back as the same value: 0.1f gives "0.1".
std::string Of(float v);
std::string Of(double v);
template <std::integral I>
requires(!std::same_as<I, bool>) std::string Of(I v) {
    return fmt::format("{}", v);
}

/// The whole text must be the value; false (and out untouched) otherwise.
bool Parse(std::string_view text, float& out);
bool Parse(std::string_view text, double& out);
bool Parse(std::string_view text, int32_t& out);
bool Parse(std::string_view text, int64_t& out);
/// "True" or "False", in any case.
bool Parse(std::string_view text, bool& out);

}  // namespace Engine::Text
