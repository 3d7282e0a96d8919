#pragma once
// PrefsX: typed values over the preference store, which holds only 32-bit
// integers, floats and texts. The encodings are a stored format that later
// builds must read back: booleans as 0 or 1, 64-bit integers in two halves
// (KEY_lowBits, KEY_highBits), arrays as Base64 text of a type byte and
// little-endian 4-byte components.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/maths.h"

namespace BriskTools::Core::Extensions {

enum class ArrayType : uint8_t {
    Float = 0,
    Int32 = 1,
    Bool = 2,
    String = 3,
    Vector2 = 4,
    Vector3 = 5,
    Quaternion = 6,
    Color = 7
};

namespace PrefsX {

bool SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key);
bool GetBool(std::string_view key, bool defaultValue);

void SetLong(std::string_view key, int64_t value);
int64_t GetLong(std::string_view key);
int64_t GetLong(std::string_view key, int64_t defaultValue);

bool SetVector2(std::string_view key, Engine::Vector2 value);
Engine::Vector2 GetVector2(std::string_view key);
Engine::Vector2 GetVector2(std::string_view key, Engine::Vector2 defaultValue);
bool SetVector3(std::string_view key, Engine::Vector3 value);
Engine::Vector3 GetVector3(std::string_view key);
Engine::Vector3 GetVector3(std::string_view key, Engine::Vector3 defaultValue);
bool SetQuaternion(std::string_view key, Engine::Quaternion value);
Engine::Quaternion GetQuaternion(std::string_view key);
Engine::Quaternion GetQuaternion(std::string_view key, Engine::Quaternion defaultValue);
bool SetColor(std::string_view key, Engine::Color value);
Engine::Color GetColor(std::string_view key);
Engine::Color GetColor(std::string_view key, Engine::Color defaultValue);

bool SetFloatArray(std::string_view key, const std::vector<float>& values);
bool SetIntArray(std::string_view key, const std::vector<int32_t>& values);
bool SetVector2Array(std::string_view key, const std::vector<Engine::Vector2>& values);
bool SetVector3Array(std::string_view key, const std::vector<Engine::Vector3>& values);
bool SetQuaternionArray(std::string_view key, const std::vector<Engine::Quaternion>& values);
bool SetColorArray(std::string_view key, const std::vector<Engine::Color>& values);
bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
/// Refuses the whole array, storing nothing, when a text is 256 units or
/// longer. Lengths count 16-bit text units, not bytes.
bool SetStringArray(std::string_view key, const std::vector<std::string>& values);

std::vector<float> GetFloatArray(std::string_view key);
std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);
std::vector<int32_t> GetIntArray(std::string_view key);
std::vector<int32_t> GetIntArray(std::string_view key, int32_t defaultValue, int defaultSize);
std::vector<Engine::Vector2> GetVector2Array(std::string_view key);
std::vector<Engine::Vector2> GetVector2Array(std::string_view key, Engine::Vector2 defaultValue, int defaultSize);
std::vector<Engine::Vector3> GetVector3Array(std::string_view key);
std::vector<Engine::Vector3> GetVector3Array(std::string_view key, Engine::Vector3 defaultValue, int defaultSize);
std::vector<Engine::Quaternion> GetQuaternionArray(std::string_view key);
std::vector<Engine::Quaternion> GetQuaternionArray(std::string_view key, Engine::Quaternion defaultValue,
                                                   int defaultSize);
std::vector<Engine::Color> GetColorArray(std::string_view key);
std::vector<Engine::Color> GetColorArray(std::string_view key, Engine::Color defaultValue, int defaultSize);
std::vector<bool> GetBoolArray(std::string_view key);
std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);
std::vector<std::string> GetStringArray(std::string_view key);
std::vector<std::string> GetStringArray(std::string_view key, const std::string& defaultValue, int defaultSize);

/// Logs the array type stored under the key.
void ShowArrayType(std::string_view key);

// Standard Base64 with "=" padding; Decode fails on any other character.
std::string Base64Encode(const std::vector<uint8_t>& bytes);
bool Base64Decode(std::string_view text, std::vector<uint8_t>& bytes);

}  // namespace PrefsX
}  // namespace BriskTools::Core::Extensions
