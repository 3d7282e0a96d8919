/*
 * Looks things up in type descriptions and keeps the process-wide list of registered types. Most
 * lookups start at the type itself and follow the base pointers up, so the nearest answer wins,
 * while ForEachField goes the other way and starts at the root. TypeRegistry searches the shared
 * list in the order types were added. The Detail functions supply names while a description is
 * being built.
 */
#include "engine/reflection/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"

namespace Engine {

static bool HasMarkIn(const std::vector<std::string>& marks, std::string_view mark) {
    for (auto& m : marks) {
        if (m == mark) return true;
        // A mark may carry a value after a colon: asking for "Range" matches "Range" and
        // "Range:0,5", but not "Ranged".
        if (m.size() > mark.size() && m.compare(0, mark.size(), mark) == 0 && m[mark.size()] == ':') return true;
    }
    return false;
}

bool FieldInfo::HasMark(std::string_view mark) const {
    return HasMarkIn(marks, mark);
}

bool MethodInfo::HasMark(std::string_view mark) const {
    return HasMarkIn(marks, mark);
}
bool TypeInfo::HasMark(std::string_view mark) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (HasMarkIn(t->marks, mark)) return true;
    return false;
}

const std::string* EnumInfo::NameOf(int v) const {
    for (auto& [n, x] : values)
        if (x == v) return &n;
    return nullptr;
}

bool EnumInfo::ValueOf(std::string_view name, int& out) const {
    for (auto& [n, x] : values)
        if (n == name) return out = x, true;
    return false;
}

int TypeInfo::Priority() const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t->ownPriority) return t->priority;
    return 0;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (base) base->ForEachField(fn);
    for (auto& f : fields) fn(f);
}

// A derived type's field hides a base field of the same name here, although ForEachField still
// visits both.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == n) return &m;
    return nullptr;
}

namespace {
struct RegistryData {
    std::vector<const TypeInfo*> all;
};
RegistryData& Types() {
    // Built on first call, so types can be added from other static initialisers whatever their
    // order.
    static RegistryData data;
    return data;
}
}  // namespace

void TypeRegistry::Add(const TypeInfo& type) {
    auto& all = Types().all;
    // Adding the same description again does nothing. Two different descriptions sharing a full
    // name are logged but both kept, and Find then returns the one added first.
    if (std::find(all.begin(), all.end(), &type) != all.end()) return;
    for (const TypeInfo* t : all)
        if (t->fullName == type.fullName) Log::Error("Two types are named {}", type.fullName);
    all.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const TypeInfo* byShort = nullptr;
    int shortCount = 0;
    for (const TypeInfo* t : Types().all) {
        if (t->fullName == name) return t;
        if (t->name == name) {
            byShort = t;
            ++shortCount;
        }
    }
    // A short name shared by two types finds neither; data must then spell the full name.
    return shortCount == 1 ? byShort : nullptr;
}

const std::vector<const TypeInfo*>& TypeRegistry::All() {
    return Types().all;
}

namespace Detail {

std::string Demangle(const char* name) {
    int status = 0;
    char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : name;
    // The demangler allocates its result with malloc, so it is released with free, which accepts
    // null after a failure.
    std::free(d);
    // "Garage::Tools::Sponge" reads as "Garage.Tools.Sponge", the way data names types.
    std::string dotted;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == ':' && i + 1 < out.size() && out[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += out[i];
        }
    }
    return dotted;
}

void NoteBuiltType(TypeInfo* info) {
    // Runs after Describe. Equal names mean no dotted name was given there, so the short name is
    // still to be cut from the full one.
    if (info->name == info->fullName) {
        auto dot = info->fullName.rfind('.');
        if (dot != std::string::npos) info->name = info->fullName.substr(dot + 1);
    }
}

}  // namespace Detail
}  // namespace Engine
