#pragma once
// The JSON value every loader and save file uses. Keys keep their order, so
// files list fields as the types declare them.

#include <nlohmann/json.hpp>

namespace Engine {
using Json = nlohmann::ordered_json;
}
