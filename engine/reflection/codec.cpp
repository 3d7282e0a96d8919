/*
 * Turns JSON into field values and back, as the shared part beneath the Codec templates.
 * ReadFields looks up each key of a JSON object among the type's fields and calls that field's
 * read function with the context, whose fieldPath tells messages where the read stands. A reader
 * that refuses a value records the reason through Fail, so errors gather in one ReadContext while
 * the remaining fields are still tried. References travel as a slot and generation pair, written
 * by WriteContext and looked up by ReadContext in the current Registry.
 */
#include "engine/reflection/codec.h"

#include <charconv>
#include <cmath>

#include "engine/reflection/type_info.h"
#include "engine/scene/scene_object.h"

namespace Engine {

bool ReadContext::Fail(std::string_view message) {
    std::string where = file.empty() ? "" : file + ": ";
    if (!object.empty()) where += "object '" + object + "'";
    if (!fieldPath.empty()) {
        std::string path;
        // List steps are pushed as "[2]" and join without a dot: "items", "[2]", "x" gives
        // items[2].x.
        for (auto& p : fieldPath) path += (path.empty() || p.front() == '[' ? "" : ".") + p;
        where += (object.empty() ? "" : ", ") + std::string("field '") + path + "'";
    }
    errors_.push_back(where + (where.empty() ? "" : ": ") + std::string(message));
    return false;
}

// The caller must look at ok, not at the result: null with ok true means "no reference", which
// Codec<Ref<T>> turns into a reset, while null with ok false stops its read.
Entity* ReadContext::Resolve(const Json& value, bool& ok) {
    ok = true;
    if (value.is_null()) return nullptr;
    if (value.is_object() && value.contains("$slot") && value["$slot"].is_array() && value["$slot"].size() == 2) {
        auto& s = value["$slot"];
        if (!s[0].is_number_unsigned() || !s[1].is_number_unsigned()) return ok = Fail("a bad reference"), nullptr;
        Registry* r = Registry::Current();
        // With no current registry a well-formed pair also reads as none, without an error.
        Entity* e = r ? r->Resolve(s[0].get<uint32_t>(), s[1].get<uint32_t>()) : nullptr;
        return e;  // a reference to something gone reads as none
    }
    ok = Fail("a reference was expected");
    return nullptr;
}

// Types are compared by address, so this relies on TypeOf giving one TypeInfo per type. When the
// wanted type is neither SceneObject nor a component, e comes back as it is and the caller's cast
// decides.
Entity* ReadContext::Adapt(Entity* e, const TypeInfo* wanted) {
    if (!e || !wanted) return e;
    if (wanted == &TypeOf<SceneObject>()) {
        if (auto* c = dynamic_cast<Component*>(e)) return &c->GetObject();
        return dynamic_cast<SceneObject*>(e);
    }
    if (wanted->isComponent) {
        if (auto* c = dynamic_cast<Component*>(e)) {
            // A component that already fits is taken before its object is searched, so a reference
            // to one of several of the same type keeps naming that one.
            if (c->Type().IsA(*wanted)) return c;
            return c->GetObject().GetComponent(*wanted);
        }
        if (auto* o = dynamic_cast<SceneObject*>(e)) return o->GetComponent(*wanted);
        return nullptr;
    }
    return e;
}

// A component leads to its owner, whose whole list is visited; any other entity visits nothing.
// Codec<Ref<T>> needs this when T is not an Entity type and so has no TypeInfo to search by.
void ReadContext::ForEachComponent(Entity* e, const std::function<void(Entity*)>& fn) {
    SceneObject* o = dynamic_cast<SceneObject*>(e);
    if (!o)
        if (auto* c = dynamic_cast<Component*>(e)) o = &c->GetObject();
    if (!o) return;
    for (auto& c : o->Components()) fn(c.get());
}

Json WriteContext::WriteRef(const Entity* e) {
    if (!e) return nullptr;
    return Json{{"$slot", Json::array({e->SlotIndex(), e->SlotGeneration()})}};
}

Json FloatToJson(float f) {
    if (!std::isfinite(f)) return static_cast<double>(f);  // nlohmann writes these as null
    // The float's shortest text read as a double prints as that text again.
    char buf[32];
    // Widened directly, 0.1f would print as 0.10000000149011612; going through its text "0.1"
    // gives the double that prints as 0.1.
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);  // unlike strtod, never reads the locale's decimal point
    return d;
}

bool JsonToFloat(const Json& j, float& out) {
    if (!j.is_number()) return false;
    // Halfway between the largest float and the next power of two: anything
    // from there on would turn into infinity, which the file cannot hold.
    static const double kBeyondLargest = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
    const double d = j.get<double>();
    // Written as a negated "less than" so that NaN is refused too. A value just past the largest
    // float still rounds down to it, while 3.5e38 is refused and leaves out as it was.
    if (!(std::fabs(d) < kBeyondLargest)) return false;
    out = static_cast<float>(d);
    return true;
}

// A number is not checked against info, so one without a name still reads. Codec's Write for enums
// gives plain numbers, which come back this way; names are for text written by hand.
bool ReadEnum(const Json& j, int& v, const EnumInfo& info, ReadContext& ctx) {
    if (j.is_number_integer()) {
        int64_t x = j.get<int64_t>();
        if (x < INT32_MIN || x > INT32_MAX) return ctx.Fail("number out of range");
        v = static_cast<int>(x);
        return true;
    }
    if (j.is_string()) {
        if (info.ValueOf(j.get<std::string>(), v)) return true;
        std::string names;
        for (auto& [n, x] : info.values) names += (names.empty() ? "" : ", ") + n;
        return ctx.Fail("'" + j.get<std::string>() + "' is none of " + (names.empty() ? "the known values" : names));
    }
    return ctx.Fail("expected a name or a number");
}

// A list must hold exactly n numbers, but an object may name just some: {"y": 2} leaves the others
// as they were. Each number goes into out as it is read, so a failure midway leaves the earlier
// ones changed. The n floats must lie in a row, in the order of keys.
bool ReadFloats(const Json& j, float* out, const char* const* keys, int n, ReadContext& ctx) {
    if (j.is_array()) {
        if (static_cast<int>(j.size()) != n) return ctx.Fail("expected " + std::to_string(n) + " numbers");
        for (int i = 0; i < n; ++i)
            if (!JsonToFloat(j[i], out[i])) return ctx.Fail("expected a number");
        return true;
    }
    if (!j.is_object()) return ctx.Fail("expected an object or a list of numbers");
    for (auto& [k, v] : j.items()) {
        int i = 0;
        while (i < n && k != keys[i]) ++i;
        if (i == n) {
            if (ctx.strict) return ctx.Fail("unknown key '" + k + "'");
            continue;
        }
        if (!JsonToFloat(v, out[i])) return ctx.Fail("expected a number for '" + k + "'");
    }
    return true;
}

Json WriteFloats(const float* in, const char* const* keys, int n) {
    Json o = Json::object();
    for (int i = 0; i < n; ++i) o[keys[i]] = FloatToJson(in[i]);
    return o;
}

bool Codec<Quaternion>::Read(const Json& j, Quaternion& v, ReadContext& c) {
    // Data may also give a rotation as Euler angles: {"euler": [x, y, z]}.
    if (j.is_object() && j.contains("euler")) {
        Vector3 e{0};
        if (!Codec<Vector3>::Read(j["euler"], e, c)) return false;
        v = Maths::FromEuler(e);
        return true;
    }
    // Works on a copy because ReadFloats can fail after storing some components, and a mix of old
    // and new ones would be a different rotation. Starting from v lets absent keys keep their
    // values.
    Quaternion q = v;
    if (!ReadFloats(j, &q.x, keys, 4, c)) return false;
    v = q;
    return true;
}

bool Codec<Color>::Read(const Json& j, Color& v, ReadContext& c) {
    // Also "#rrggbb" or "#rrggbbaa".
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() == 7 || s.size() == 9) {
            if (s[0] != '#') return c.Fail("a colour text starts with #");
            uint32_t x = 0;
            const char* end = s.data() + s.size();
            auto r = std::from_chars(s.data() + 1, end, x, 16);
            // from_chars stops at the first character that is not a hexadecimal digit without
            // reporting an error, so the end test is what catches "#12345g".
            if (r.ec != std::errc() || r.ptr != end) return c.Fail("'" + s + "' is not a colour in hexadecimal");
            // Six digits get a full alpha: "#ff8000" becomes ff8000ff, so red 1, green 128/255,
            // blue 0 and alpha 1.
            if (s.size() == 7) x = (x << 8) | 0xff;
            v = {((x >> 24) & 0xff) / 255.0f, ((x >> 16) & 0xff) / 255.0f, ((x >> 8) & 0xff) / 255.0f,
                 (x & 0xff) / 255.0f};
            return true;
        }
        return c.Fail("expected #rrggbb or #rrggbbaa");
    }
    return ReadFloats(j, &v.r, keys, 4, c);
}

bool ReadFields(const TypeInfo& type, void* obj, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected an object");
    bool ok = true;
    for (auto& [key, value] : j.items()) {
        const FieldInfo* f = type.FindField(key);
        if (!f) {
            if (ctx.strict) ok = ctx.Fail(type.fullName + " has no field '" + key + "'") && ok;
            continue;
        }
        // Push and pop must stay paired even when the read fails, or later messages would name the
        // wrong field.
        ctx.fieldPath.push_back(key);
        // The read stands left of && so that it runs even after an earlier field failed. Fields
        // that read well stay changed in obj although the result is false.
        ok = f->read(obj, value, ctx) && ok;
        ctx.fieldPath.pop_back();
    }
    return ok;
}

Json WriteFields(const TypeInfo& type, const void* obj, WriteContext& ctx) {
    Json o = Json::object();
    type.ForEachField([&](const FieldInfo& f) { o[f.name] = f.write(obj, ctx); });
    return o;
}

}  // namespace Engine
