#pragma once
// The console's texts of values: numbers as the engine writes them (no
// locale), flags as "True" and "False", and the parsing of typed numbers.
// Kept apart from the canvas, whose Text class shares the engine's name for
// its text helpers.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflection/json.h"

namespace BriskTools::Vesper {

std::string NumberText(float v);
std::string NumberText(double v);
std::string NumberText(int64_t v);
/// What a widget shows for a value in its JSON form.
std::string ValueText(const Engine::Json& v);
/// The whole text must be the number; false otherwise.
bool ParseNumber(std::string_view text, int64_t& out);
bool ParseNumber(std::string_view text, double& out);

}  // namespace BriskTools::Vesper
