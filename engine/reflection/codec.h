#pragma once
// Codec<V>: how a field of type V reads from and writes to JSON. Types with a
// Describe function read and write their fields; a module can add its own
// codec (curves, events) by specialising Codec.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/maths/maths.h"
#include "engine/reflection/json.h"

namespace Engine {

/// How a field's value looks, for tools that show or edit it.
enum class FieldKind { Bool, Int, Float, Double, String, Enum, Vector, Color, Ref, List, Struct, Curve, Event, Other };

struct TypeInfo;
struct FieldInfo;
struct EnumInfo;
template <class E>
EnumInfo& EnumOf();
template <class T>
const TypeInfo& TypeOf();

/// State of one read: where it is, for messages, and how to resolve references.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// Content is strict: an unknown key is an error. A JSON overwrite of a
    /// live object ignores unknown keys.
    bool strict = true;
    std::string file;
    std::string object;
    std::vector<std::string> fieldPath;

    /// Records "file: object 'o', field 'f': message" and returns false.
    bool Fail(std::string_view message);
    const std::vector<std::string>& Errors() const { return errors_; }
    bool Failed() const { return !errors_.empty(); }

    /// The scene object, component or asset a reference value names; null
    /// with a message when it names nothing. A JSON null is not an error.
    virtual Entity* Resolve(const Json& value, bool& ok);
    /// The component of the wanted type on the entity (itself, or on the
    /// object it names); null when it has none.
    static Entity* Adapt(Entity* e, const TypeInfo* wanted);
    static void ForEachComponent(Entity* e, const std::function<void(Entity*)>& fn);

private:
    std::vector<std::string> errors_;
};

/// State of one write. References are written by the context, so a copy can
/// remap those inside the copied objects and keep those outside.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual Json WriteRef(const Entity* e);
};

template <class V, class Enable = void>
struct Codec;

/// Shortest text that reads back to the same float, stored as the nearest
/// double so that JSON output shows that text.
Json FloatToJson(float f);
bool JsonToFloat(const Json& j, float& out);

template <>
struct Codec<bool> {
    static bool Read(const Json& j, bool& v, ReadContext& ctx) {
        if (j.is_boolean()) return v = j.get<bool>(), true;
        if (j.is_number_integer()) return v = j.get<int64_t>() != 0, true;
        return ctx.Fail("expected true or false");
    }
    static Json Write(const bool& v, WriteContext&) { return v; }
};

template <class I>
struct Codec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static bool Read(const Json& j, I& v, ReadContext& ctx) {
        if (j.is_number_integer()) {
            if constexpr (std::is_unsigned_v<I>) {
                if (j.is_number_unsigned()) {
                    uint64_t u = j.get<uint64_t>();
                    if (u > std::numeric_limits<I>::max()) return ctx.Fail("number out of range");
                    return v = static_cast<I>(u), true;
                }
                int64_t s = j.get<int64_t>();
                if (s < 0 || static_cast<uint64_t>(s) > std::numeric_limits<I>::max())
                    return ctx.Fail("number out of range");
                return v = static_cast<I>(s), true;
            } else {
                if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<I>::max()))
                    return ctx.Fail("number out of range");
                int64_t s = j.get<int64_t>();
                if (s < std::numeric_limits<I>::min() || s > std::numeric_limits<I>::max())
                    return ctx.Fail("number out of range");
                return v = static_cast<I>(s), true;
            }
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            if (d == std::floor(d) && d >= static_cast<double>(std::numeric_limits<I>::min()) &&
                d <= static_cast<double>(std::numeric_limits<I>::max()))
                return v = static_cast<I>(d), true;
        }
        return ctx.Fail("expected a whole number");
    }
    static Json Write(const I& v, WriteContext&) { return v; }
};

template <>
struct Codec<float> {
    static bool Read(const Json& j, float& v, ReadContext& ctx) {
        return JsonToFloat(j, v) || ctx.Fail("expected a number");
    }
    static Json Write(const float& v, WriteContext&) { return FloatToJson(v); }
};

template <>
struct Codec<double> {
    static bool Read(const Json& j, double& v, ReadContext& ctx) {
        if (j.is_number()) return v = j.get<double>(), true;
        return ctx.Fail("expected a number");
    }
    static Json Write(const double& v, WriteContext&) { return v; }
};

template <>
struct Codec<std::string> {
    static bool Read(const Json& j, std::string& v, ReadContext& ctx) {
        if (j.is_string()) return v = j.get<std::string>(), true;
        if (j.is_null()) return v.clear(), true;
        return ctx.Fail("expected a text");
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

bool ReadEnum(const Json& j, int& v, const EnumInfo& info, ReadContext& ctx);

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const Json& j, E& v, ReadContext& ctx) {
        int i = 0;
        if (!ReadEnum(j, i, EnumOf<E>(), ctx)) return false;
        v = static_cast<E>(i);
        return true;
    }
    static Json Write(const E& v, WriteContext&) { return static_cast<int>(v); }
};

bool ReadFloats(const Json& j, float* out, const char* const* keys, int n, ReadContext& ctx);
Json WriteFloats(const float* in, const char* const* keys, int n);

template <>
struct Codec<Vector2> {
    static constexpr const char* keys[] = {"x", "y"};
    static bool Read(const Json& j, Vector2& v, ReadContext& c) { return ReadFloats(j, &v.x, keys, 2, c); }
    static Json Write(const Vector2& v, WriteContext&) { return WriteFloats(&v.x, keys, 2); }
};
template <>
struct Codec<Vector3> {
    static constexpr const char* keys[] = {"x", "y", "z"};
    static bool Read(const Json& j, Vector3& v, ReadContext& c) { return ReadFloats(j, &v.x, keys, 3, c); }
    static Json Write(const Vector3& v, WriteContext&) { return WriteFloats(&v.x, keys, 3); }
};
template <>
struct Codec<Vector4> {
    static constexpr const char* keys[] = {"x", "y", "z", "w"};
    static bool Read(const Json& j, Vector4& v, ReadContext& c) { return ReadFloats(j, &v.x, keys, 4, c); }
    static Json Write(const Vector4& v, WriteContext&) { return WriteFloats(&v.x, keys, 4); }
};
template <>
struct Codec<Quaternion> {
    static constexpr const char* keys[] = {"x", "y", "z", "w"};
    static bool Read(const Json& j, Quaternion& v, ReadContext& c);
    static Json Write(const Quaternion& v, WriteContext&) { return WriteFloats(&v.x, keys, 4); }
};
template <>
struct Codec<Color> {
    static constexpr const char* keys[] = {"r", "g", "b", "a"};
    static bool Read(const Json& j, Color& v, ReadContext& c);
    static Json Write(const Color& v, WriteContext&) { return WriteFloats(&v.r, keys, 4); }
};

template <class T>
struct Codec<Ref<T>> {
    static bool Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
        bool ok = true;
        Entity* e = ctx.Resolve(j, ok);
        if (!ok) return false;
        if (!e) return v.Reset(), true;
        T* t = nullptr;
        if constexpr (std::is_base_of_v<Entity, T>) {
            t = dynamic_cast<T*>(ReadContext::Adapt(e, &TypeOf<T>()));
        } else {
            t = dynamic_cast<T*>(e);
            if (!t)
                ReadContext::ForEachComponent(e, [&](Entity* c) {
                    if (!t) t = dynamic_cast<T*>(c);
                });
        }
        if (!t) return ctx.Fail("the reference names nothing of the field's type");
        v = Ref<T>(t);
        return true;
    }
    static Json Write(const Ref<T>& v, WriteContext& ctx) { return ctx.WriteRef(v.Get()); }
};

template <class V>
struct Codec<std::vector<V>> {
    static bool Read(const Json& j, std::vector<V>& v, ReadContext& ctx) {
        if (j.is_null()) return v.clear(), true;
        if (!j.is_array()) return ctx.Fail("expected a list");
        std::vector<V> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.fieldPath.push_back("[" + std::to_string(i) + "]");
            bool ok = Codec<V>::Read(j[i], out[i], ctx);
            ctx.fieldPath.pop_back();
            if (!ok) return false;
        }
        v = std::move(out);  // whole lists are replaced
        return true;
    }
    static Json Write(const std::vector<V>& v, WriteContext& ctx) {
        Json a = Json::array();
        for (const V& x : v) a.push_back(Codec<V>::Write(x, ctx));
        return a;
    }
};

/// Maps keyed by text read from and write to JSON objects.
template <class V, class Less>
struct Codec<std::map<std::string, V, Less>> {
    static bool Read(const Json& j, std::map<std::string, V, Less>& m, ReadContext& ctx) {
        if (j.is_null()) return m.clear(), true;
        if (!j.is_object()) return ctx.Fail("expected an object");
        std::map<std::string, V, Less> out;
        for (auto& [k, v] : j.items()) {
            ctx.fieldPath.push_back(k);
            bool ok = Codec<V>::Read(v, out[k], ctx);
            ctx.fieldPath.pop_back();
            if (!ok) return false;
        }
        m = std::move(out);
        return true;
    }
    static Json Write(const std::map<std::string, V, Less>& m, WriteContext& ctx) {
        Json o = Json::object();
        for (auto& [k, v] : m) o[k] = Codec<V>::Write(v, ctx);
        return o;
    }
};

/// Reads the described fields of obj from a JSON object: absent keys keep
/// their values; unknown keys fail when the context is strict.
bool ReadFields(const TypeInfo& type, void* obj, const Json& j, ReadContext& ctx);
Json WriteFields(const TypeInfo& type, const void* obj, WriteContext& ctx);

namespace Detail {
template <class T>
concept Describable2 = requires {
    &T::Describe;
};
}  // namespace Detail

/// Plain described structs and classes: their fields as a JSON object.
template <class V>
struct Codec<V, std::enable_if_t<std::is_class_v<V> && Detail::Describable2<V> && !std::is_base_of_v<Entity, V>>> {
    static bool Read(const Json& j, V& v, ReadContext& ctx) {
        if (!j.is_object()) return ctx.Fail("expected an object");
        return ReadFields(TypeOf<V>(), &v, j, ctx);
    }
    static Json Write(const V& v, WriteContext& ctx) { return WriteFields(TypeOf<V>(), &v, ctx); }
};

template <class V>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<V, bool>)
        return FieldKind::Bool;
    else if constexpr (std::is_enum_v<V>)
        return FieldKind::Enum;
    else if constexpr (std::is_integral_v<V>)
        return FieldKind::Int;
    else if constexpr (std::is_same_v<V, float>)
        return FieldKind::Float;
    else if constexpr (std::is_same_v<V, double>)
        return FieldKind::Double;
    else if constexpr (std::is_same_v<V, std::string>)
        return FieldKind::String;
    else if constexpr (std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Vector4> ||
                       std::is_same_v<V, Quaternion>)
        return FieldKind::Vector;
    else if constexpr (std::is_same_v<V, Color>)
        return FieldKind::Color;
    else if constexpr (requires { Codec<V>::kFieldKind; })
        return Codec<V>::kFieldKind;
    else
        return FieldKind::Other;
}

}  // namespace Engine
