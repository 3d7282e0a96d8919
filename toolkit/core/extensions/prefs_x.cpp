/*
 * Turns booleans, 64-bit integers, vectors, colours and arrays into the integers and texts the
 * preference store takes, and reads them back. Arrays of numeric elements pass through Parts,
 * which ties an element type to its component count and type byte; flags and strings have layouts
 * of their own. Single vectors, quaternions and colours are stored as float arrays, so their type
 * byte is Float. Array getters return an empty array for a missing key, and log an error and
 * return an empty array for damaged or wrongly typed data.
 */
#include "toolkit/core/extensions/prefs_x.h"

#include <array>
#include <bit>
#include <cstring>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace BriskTools::Core::Extensions::PrefsX {

namespace {

Engine::Preferences& Store() {
    return Engine::Preferences::Get();
}

// The names must stay in the order of ArrayType's values. The value may come straight from a
// stored byte, so one past the table gives "Unknown".
const char* TypeName(ArrayType t) {
    static constexpr const char* names[] = {"Float",   "Int32",   "Bool",       "String",
                                            "Vector2", "Vector3", "Quaternion", "Color"};
    auto i = static_cast<size_t>(t);
    return i < std::size(names) ? names[i] : "Unknown";
}

void Corrupt(std::string_view key) {
    Engine::Log::Error("Corrupt preference file for {}", key);
}

// Lowest byte first whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Each byte is widened to unsigned before its shift; as a plain int, a high top byte shifted by 24
// would reach the sign bit.
uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// How each element kind spells its 4-byte components.
template <class E>
struct Parts;
// Floats are stored by bit pattern, not as decimal text, so nothing is rounded: 1.0 is 0x3F800000,
// bytes 00 00 80 3F.
template <>
struct Parts<float> {
    static constexpr int n = 1;
    static constexpr ArrayType type = ArrayType::Float;
    static void Put(std::vector<uint8_t>& out, float v) { PutU32(out, std::bit_cast<uint32_t>(v)); }
    static float Get(const uint8_t* p) { return std::bit_cast<float>(GetU32(p)); }
};
template <>
struct Parts<int32_t> {
    static constexpr int n = 1;
    static constexpr ArrayType type = ArrayType::Int32;
    static void Put(std::vector<uint8_t>& out, int32_t v) { PutU32(out, static_cast<uint32_t>(v)); }
    static int32_t Get(const uint8_t* p) { return static_cast<int32_t>(GetU32(p)); }
};
// For elements made of N floats in a row with no padding. Components are stored in memory order,
// so a change to V's layout would change the meaning of values already saved.
template <class V, int N, ArrayType T>
struct FloatParts {
    static constexpr int n = N;
    static constexpr ArrayType type = T;
    static void Put(std::vector<uint8_t>& out, const V& v) {
        const float* f = reinterpret_cast<const float*>(&v);
        for (int i = 0; i < N; ++i) Parts<float>::Put(out, f[i]);
    }
    static V Get(const uint8_t* p) {
        std::array<float, N> f{};
        for (int i = 0; i < N; ++i) f[i] = Parts<float>::Get(p + 4 * i);
        V v{};
        std::memcpy(reinterpret_cast<float*>(&v), f.data(), sizeof f);
        return v;
    }
};
// glm's quaternion is laid out x, y, z, w; the colour r, g, b, a.
static_assert(sizeof(Engine::Quaternion) == 16 && sizeof(Engine::Color) == 16);
template <>
struct Parts<Engine::Vector2> : FloatParts<Engine::Vector2, 2, ArrayType::Vector2> {};
template <>
struct Parts<Engine::Vector3> : FloatParts<Engine::Vector3, 3, ArrayType::Vector3> {};
// A quaternion and a colour both take 16 bytes, so only the type byte keeps one kind of array from
// being read as the other.
template <>
struct Parts<Engine::Quaternion> : FloatParts<Engine::Quaternion, 4, ArrayType::Quaternion> {};
template <>
struct Parts<Engine::Color> : FloatParts<Engine::Color, 4, ArrayType::Color> {};

// The result is always true, so an array setter returns false only for a check made before
// storing, as in SetStringArray.
bool StoreText(std::string_view key, const std::string& text) {
    Store().SetString(key, text);
    return true;
}

// Two Vector2 make 1 + 4 * 2 * 2 = 17 bytes, or 24 Base64 characters. An empty array still stores
// its type byte, which lets it read back as empty without an error.
template <class E>
bool SetArray(std::string_view key, const std::vector<E>& values) {
    std::vector<uint8_t> bytes;
    bytes.reserve(1 + 4 * Parts<E>::n * values.size());
    bytes.push_back(static_cast<uint8_t>(Parts<E>::type));
    for (const E& v : values) Parts<E>::Put(bytes, v);
    return StoreText(key, Base64Encode(bytes));
}

template <class E>
std::vector<E> GetArray(std::string_view key, ArrayType expected) {
    if (!Store().HasKey(key)) return {};
    std::vector<uint8_t> bytes;
    // Bytes per element: 4 for a float, 12 for a Vector3. What follows the type byte must be a
    // whole number of these, so 1 + 24 bytes is two Vector3 and 1 + 20 is refused.
    constexpr size_t stride = 4 * Parts<E>::n;
    // Empty data has no type byte: as corrupt as bad Base64.
    if (!Base64Decode(Store().GetString(key), bytes) || bytes.empty() || (bytes.size() - 1) % stride != 0) {
        Corrupt(key);
        return {};
    }
    // The length was tested first, so two stored floats read as Vector3 are reported as corrupt,
    // not as the wrong type.
    if (bytes[0] != static_cast<uint8_t>(expected)) {
        Engine::Log::Error("{} is not a {} array", key, TypeName(expected));
        return {};
    }
    std::vector<E> out;
    out.reserve((bytes.size() - 1) / stride);
    // Elements start at offset 1, unaligned; that works because Get builds each component byte by
    // byte.
    for (size_t at = 1; at + stride <= bytes.size(); at += stride) out.push_back(Parts<E>::Get(&bytes[at]));
    return out;
}

// The default fills in only for a missing key; damaged or wrongly typed data still gives an empty
// array. A negative defaultSize counts as 0.
template <class E>
std::vector<E> GetArrayOr(std::string_view key, const E& defaultValue, int defaultSize) {
    if (!Store().HasKey(key)) return std::vector<E>(defaultSize > 0 ? defaultSize : 0, defaultValue);
    return GetArray<E>(key, Parts<E>::type);
}

// With a default of (1, 1, 1), a missing Vector3 key gives (1, 1, 1), but a damaged one gives the
// fallback (0, 0, 0).
template <class V>
V GetFixed(std::string_view key, V fallback, V missing, bool hasDefault) {
    if (!Store().HasKey(key)) return hasDefault ? missing : fallback;
    // A short value gives the fallback, whatever the default.
    std::vector<float> f = GetArray<float>(key, ArrayType::Float);
    constexpr size_t n = sizeof(V) / sizeof(float);
    // Also catches the empty array that GetArray returns after an error. Floats beyond the first n
    // are ignored.
    if (f.size() < n) return fallback;
    V v{};
    std::memcpy(reinterpret_cast<float*>(&v), f.data(), sizeof(V));
    return v;
}

// A Vector3 is written as three Float components, so GetFloatArray can read it, while
// GetVector3Array rejects its type byte.
template <class V>
bool SetFixed(std::string_view key, const V& v) {
    const float* f = reinterpret_cast<const float*>(&v);
    return SetArray<float>(key, std::vector<float>(f, f + sizeof(V) / sizeof(float)));
}

const Engine::Quaternion kIdentity(1, 0, 0, 0);  // glm's constructor takes w first

// More flags than any preference holds: a count above it is damage.
constexpr int32_t kMaxBoolArrayCount = 1 << 20;

// String lengths are stored in 16-bit text units, as other builds count
// them: a character beyond the basic plane takes two. Bytes that are not
// UTF-8 count as one unit each.
size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    // F0 to F7 were taken above, so a lead past EF here is F8 to FF, which starts no character and
    // counts alone.
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}
// Needs at < s.size(). The result is at least 1, so the loops that step by it always advance; a
// cut-off or badly continued sequence is taken one byte at a time.
size_t CharacterBytes(std::string_view s, size_t at) {
    size_t n = Utf8SequenceLength(static_cast<unsigned char>(s[at]));
    if (at + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[at + k]) & 0xC0) != 0x80) return 1;
    return n;
}
size_t Utf16Units(std::string_view s) {
    size_t units = 0;
    for (size_t at = 0; at < s.size();) {
        size_t n = CharacterBytes(s, at);
        // A two-byte accented letter adds 1 unit, a four-byte emoji adds 2.
        units += n == 4 ? 2 : 1;
        at += n;
    }
    return units;
}
/// The bytes that `units` text units take from `at` on; false when the text
/// ends first or the count splits a character.
bool BytesOfUnits(std::string_view s, size_t at, size_t units, size_t& bytes) {
    size_t start = at;
    // Zero units succeed with zero bytes even at the end of the text, which is how a trailing
    // empty string is read.
    while (units > 0) {
        if (at >= s.size()) return false;
        size_t n = CharacterBytes(s, at);
        size_t u = n == 4 ? 2 : 1;
        // One unit left in front of a four-byte character would cut it in half. bytes is left
        // unset on failure.
        if (u > units) return false;
        units -= u;
        at += n;
    }
    bytes = at - start;
    return true;
}

}  // namespace

// ---- Base64 -----------------------------------------------------------------

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Gathers up to three bytes in 24 bits; absent ones stay zero and show as "=" below. The
        // two bytes of "Ma" become "TWE=".
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
    }
    return out;
}

// Empty text succeeds with no bytes, so callers test for that themselves. On failure bytes may
// hold the groups already decoded and must not be used.
bool Base64Decode(std::string_view text, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0) return false;
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding is accepted only in the last two places of the last group. The shift keeps
            // the earlier characters in their bit positions, so the byte extraction below is the
            // same with or without padding.
            if (c == '=' && last && k >= 2) {
                ++pad;
                n <<= 6;
                continue;
            }
            int v = value(c);
            // Refuses a character after padding, as in "AB=C".
            if (v < 0 || pad > 0) return false;
            n = n << 6 | uint32_t(v);
        }
        bytes.push_back(static_cast<uint8_t>(n >> 16));
        if (pad < 2) bytes.push_back(static_cast<uint8_t>(n >> 8));
        if (pad < 1) bytes.push_back(static_cast<uint8_t>(n));
    }
    return true;
}

// ---- single values ------------------------------------------------------------

bool SetBool(std::string_view key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
    return true;
}
// Only a stored 1 is true; a missing key or any other number is false.
bool GetBool(std::string_view key) {
    return Store().GetInt(key, 0) == 1;
}
// The default answers only for a missing key; a stored number other than 1 is false even when the
// default is true.
bool GetBool(std::string_view key, bool defaultValue) {
    return Store().HasKey(key) ? Store().GetInt(key, 0) == 1 : defaultValue;
}

// 5000000000 is stored as high 1 and low 705032704. The bare key is never written, so looking it
// up does not show whether the value exists.
void SetLong(std::string_view key, int64_t value) {
    auto bits = static_cast<uint64_t>(value);
    Store().SetInt(std::string(key) + "_lowBits", static_cast<int32_t>(static_cast<uint32_t>(bits)));
    Store().SetInt(std::string(key) + "_highBits", static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)));
}
// Each missing half takes the same half of the default, so with both missing the default comes
// back whole.
int64_t GetLong(std::string_view key, int64_t defaultValue) {
    auto bits = static_cast<uint64_t>(defaultValue);
    int32_t low = Store().GetInt(std::string(key) + "_lowBits", static_cast<int32_t>(static_cast<uint32_t>(bits)));
    int32_t high =
        Store().GetInt(std::string(key) + "_highBits", static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)));
    // The low half must pass through an unsigned 32-bit value: a stored -2 widened directly would
    // fill the high half with ones.
    return static_cast<int64_t>(uint64_t(static_cast<uint32_t>(high)) << 32 | static_cast<uint32_t>(low));
}
int64_t GetLong(std::string_view key) {
    return GetLong(key, 0);
}

bool SetVector2(std::string_view key, Engine::Vector2 v) {
    return SetFixed(key, v);
}
Engine::Vector2 GetVector2(std::string_view key) {
    return GetFixed(key, Engine::Vector2(0), Engine::Vector2(0), false);
}
// The default covers only a missing key; damaged data gives zero, as it does in the Vector3 and
// colour overloads.
Engine::Vector2 GetVector2(std::string_view key, Engine::Vector2 d) {
    return GetFixed(key, Engine::Vector2(0), d, true);
}
bool SetVector3(std::string_view key, Engine::Vector3 v) {
    return SetFixed(key, v);
}
Engine::Vector3 GetVector3(std::string_view key) {
    return GetFixed(key, Engine::Vector3(0), Engine::Vector3(0), false);
}
Engine::Vector3 GetVector3(std::string_view key, Engine::Vector3 d) {
    return GetFixed(key, Engine::Vector3(0), d, true);
}
bool SetQuaternion(std::string_view key, Engine::Quaternion v) {
    return SetFixed(key, v);
}
// Falls back to the identity, since an all-zero quaternion is not a rotation.
Engine::Quaternion GetQuaternion(std::string_view key) {
    return GetFixed(key, kIdentity, kIdentity, false);
}
Engine::Quaternion GetQuaternion(std::string_view key, Engine::Quaternion d) {
    return GetFixed(key, kIdentity, d, true);
}
bool SetColor(std::string_view key, Engine::Color v) {
    return SetFixed(key, v);
}
// The fallback has alpha 0 too, so it is fully transparent.
Engine::Color GetColor(std::string_view key) {
    return GetFixed(key, Engine::Color{0, 0, 0, 0}, Engine::Color{0, 0, 0, 0}, false);
}
Engine::Color GetColor(std::string_view key, Engine::Color d) {
    return GetFixed(key, Engine::Color{0, 0, 0, 0}, d, true);
}

// ---- arrays -----------------------------------------------------------------

bool SetFloatArray(std::string_view key, const std::vector<float>& v) {
    // The element type of v selects Parts, and with it the type byte and component count; the
    // other numeric array setters work the same way.
    return SetArray(key, v);
}
bool SetIntArray(std::string_view key, const std::vector<int32_t>& v) {
    return SetArray(key, v);
}
bool SetVector2Array(std::string_view key, const std::vector<Engine::Vector2>& v) {
    return SetArray(key, v);
}
bool SetVector3Array(std::string_view key, const std::vector<Engine::Vector3>& v) {
    return SetArray(key, v);
}
bool SetQuaternionArray(std::string_view key, const std::vector<Engine::Quaternion>& v) {
    return SetArray(key, v);
}
bool SetColorArray(std::string_view key, const std::vector<Engine::Color>& v) {
    return SetArray(key, v);
}

std::vector<float> GetFloatArray(std::string_view key) {
    return GetArray<float>(key, ArrayType::Float);
}
// The size n matters only while the key is missing; a stored array keeps its own length.
std::vector<float> GetFloatArray(std::string_view key, float d, int n) {
    return GetArrayOr(key, d, n);
}
std::vector<int32_t> GetIntArray(std::string_view key) {
    return GetArray<int32_t>(key, ArrayType::Int32);
}
std::vector<int32_t> GetIntArray(std::string_view key, int32_t d, int n) {
    return GetArrayOr(key, d, n);
}
std::vector<Engine::Vector2> GetVector2Array(std::string_view key) {
    return GetArray<Engine::Vector2>(key, ArrayType::Vector2);
}
std::vector<Engine::Vector2> GetVector2Array(std::string_view key, Engine::Vector2 d, int n) {
    return GetArrayOr(key, d, n);
}
std::vector<Engine::Vector3> GetVector3Array(std::string_view key) {
    return GetArray<Engine::Vector3>(key, ArrayType::Vector3);
}
std::vector<Engine::Vector3> GetVector3Array(std::string_view key, Engine::Vector3 d, int n) {
    return GetArrayOr(key, d, n);
}
std::vector<Engine::Quaternion> GetQuaternionArray(std::string_view key) {
    return GetArray<Engine::Quaternion>(key, ArrayType::Quaternion);
}
std::vector<Engine::Quaternion> GetQuaternionArray(std::string_view key, Engine::Quaternion d, int n) {
    return GetArrayOr(key, d, n);
}
std::vector<Engine::Color> GetColorArray(std::string_view key) {
    return GetArray<Engine::Color>(key, ArrayType::Color);
}
std::vector<Engine::Color> GetColorArray(std::string_view key, Engine::Color d, int n) {
    return GetArrayOr(key, d, n);
}

bool SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    std::vector<uint8_t> bytes{static_cast<uint8_t>(ArrayType::Bool)};
    // The count has to be stored because the flags are rounded up to whole bytes: 10 flags and 16
    // flags both take two.
    PutU32(bytes, static_cast<uint32_t>(values.size()));
    // The added bytes are zero, so only true flags need writing. Ten flags make 5 + 17 / 8 = 7
    // bytes, and flag 9 is bit 1 of byte 6.
    bytes.resize(5 + (values.size() + 7) / 8, 0);
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i]) bytes[5 + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    return StoreText(key, Base64Encode(bytes));
}

std::vector<bool> GetBoolArray(std::string_view key) {
    if (!Store().HasKey(key)) return {};
    std::vector<uint8_t> bytes;
    // Five bytes, the type and the count, are the least a valid value has; an empty array is
    // exactly that.
    if (!Base64Decode(Store().GetString(key), bytes) || bytes.size() < 5) {
        Corrupt(key);
        return {};
    }
    if (bytes[0] != static_cast<uint8_t>(ArrayType::Bool)) {
        Engine::Log::Error("{} is not a boolean array", key);
        return {};
    }
    // The count is stored as a signed integer; a negative or absurd one is
    // damage rather than a size to allocate. Bits past the stored bytes read
    // as false.
    auto count = static_cast<int32_t>(GetU32(&bytes[1]));
    if (count < 0 || count > kMaxBoolArrayCount) {
        Corrupt(key);
        return {};
    }
    std::vector<bool> out(static_cast<size_t>(count), false);
    for (size_t i = 0; i < out.size(); ++i) {
        size_t at = 5 + i / 8;
        out[i] = at < bytes.size() && (bytes[at] >> (i % 8) & 1) != 0;
    }
    return out;
}

std::vector<bool> GetBoolArray(std::string_view key, bool d, int n) {
    if (!Store().HasKey(key)) return std::vector<bool>(n > 0 ? n : 0, d);
    return GetBoolArray(key);
}

// Stores Base64 of the type byte and one length per string, then a bar, then all the texts joined.
// "ab" and "é" give bytes 3, 2, 1 and the text "AwIB|abé".
bool SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    std::vector<uint8_t> bytes{static_cast<uint8_t>(ArrayType::String)};
    std::string joined;
    for (const std::string& s : values) {
        size_t units = Utf16Units(s);
        // Each length has a single byte, so 255 is the most it can hold. Returning here leaves any
        // earlier value under the key as it was.
        if (units > 255) {
            Engine::Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        bytes.push_back(static_cast<uint8_t>(units));
        joined += s;
    }
    return StoreText(key, Base64Encode(bytes) + "|" + joined);
}

std::vector<std::string> GetStringArray(std::string_view key) {
    if (!Store().HasKey(key)) return {};
    std::string text = Store().GetString(key);
    // The first bar is always the divider, because Base64 has no bar in its alphabet; bars inside
    // the strings come later and are kept as text.
    size_t bar = text.find('|');
    std::vector<uint8_t> bytes;
    // A bar before position 4 leaves no room for even one Base64 group, so there could be no type
    // byte.
    if (bar == std::string::npos || bar < 4 || !Base64Decode(std::string_view(text).substr(0, bar), bytes) ||
        bytes.empty()) {
        Corrupt(key);
        return {};
    }
    if (bytes[0] != static_cast<uint8_t>(ArrayType::String)) {
        Engine::Log::Error("{} is not a string array", key);
        return {};
    }
    std::vector<std::string> out;
    size_t at = bar + 1;
    // Byte 0 is the type, so the number of strings is bytes.size() - 1.
    for (size_t i = 1; i < bytes.size(); ++i) {
        size_t length = 0;
        // Lengths are in text units while at counts bytes, so each one is converted by walking the
        // text. A single failure discards the strings already read.
        if (!BytesOfUnits(text, at, bytes[i], length)) {
            Corrupt(key);
            return {};
        }
        out.push_back(text.substr(at, length));
        at += length;
    }
    return out;
}

// As with the other arrays, the default stands in for a missing key, not for damaged data.
std::vector<std::string> GetStringArray(std::string_view key, const std::string& d, int n) {
    if (!Store().HasKey(key)) return std::vector<std::string>(n > 0 ? n : 0, d);
    return GetStringArray(key);
}

void ShowArrayType(std::string_view key) {
    std::string text = Store().GetString(key);
    std::vector<uint8_t> bytes;
    std::string_view head = text;
    // Only string arrays have a bar; cutting there leaves the Base64 part, while other arrays are
    // decoded whole.
    if (size_t bar = text.find('|'); bar != std::string::npos) head = head.substr(0, bar);
    // Logs nothing when the text does not decode or is empty. A value saved by SetVector3 is
    // reported as a Float array.
    if (Base64Decode(head, bytes) && !bytes.empty())
        Engine::Log::Info("{} is a {} array", key, TypeName(static_cast<ArrayType>(bytes[0])));
}

}  // namespace BriskTools::Core::Extensions::PrefsX
