#pragma once
// Type descriptions. Each type lists its fields, bindable methods, base,
// execution priority and marks once, in a static Describe function:
//
//     void ServiceBell::Describe(Engine::TypeBuilder<ServiceBell>& type) {
//         type.Name("Garage.ServiceBell").Base<Engine::Component>();
//         type.Field("_delay", &ServiceBell::_delay);
//     }
//
// That one list drives scene loading, template copies, save files,
// data-bound events and the debug console. Descriptions are facts about the
// code, made once per process; they hold no run state.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflection/codec.h"
#include "engine/reflection/json.h"

namespace Engine {

class Entity;
class Component;
class ReadContext;
class WriteContext;
template <class T>
class TypeBuilder;

/// The mark of a field that the code keeps private: it loads and saves like
/// any other, but tools that list a type's public fields leave it out.
inline constexpr std::string_view kNonPublicMark = "NonPublic";

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Other;
    /// The values of an enumeration field; none for other kinds.
    const EnumInfo* enumInfo = nullptr;
    std::vector<std::string> marks;
    /// Reads a JSON value into the field of obj; false when the value does
    /// not fit (the context holds the message).
    std::function<bool(void* obj, const Json& value, ReadContext& ctx)> read;
    std::function<Json(const void* obj, WriteContext& ctx)> write;
    bool HasMark(std::string_view mark) const;
    bool IsPublic() const { return !HasMark(kNonPublicMark); }
};

/// One parameter of a method that tools can call with arguments.
struct ParameterInfo {
    std::string name;
    FieldKind kind = FieldKind::Other;
    /// Components of a vector parameter (2 to 4), else 0.
    int components = 0;
    const EnumInfo* enumInfo = nullptr;
    /// The declared default, in the parameter's JSON form; null for none.
    Json defaultValue;
};

/// A method that data can bind to an event, or that tools can call.
struct MethodInfo {
    std::string name;
    std::vector<std::string> marks;
    /// Kind of its single argument, or Other with argCount 0.
    FieldKind argumentKind = FieldKind::Other;
    int argCount = 0;
    /// Methods of at most one argument; data binds to these.
    std::function<void(void* obj, const Json& argument)> invoke;
    /// Named parameters, when the description gives them (any count).
    std::vector<ParameterInfo> parameters;
    /// Calls with a JSON array of arguments, one per parameter, in their
    /// JSON forms; false, with nothing called, when one does not read.
    std::function<bool(void* obj, const Json& arguments)> invokeWith;
    bool HasMark(std::string_view mark) const;
};

struct EnumInfo {
    std::vector<std::pair<std::string, int>> values;
    const std::string* NameOf(int v) const;
    bool ValueOf(std::string_view name, int& out) const;
};

struct TypeInfo {
    std::string name;      // "GameManager"
    std::string fullName;  // "Garage.GameManager"
    const TypeInfo* base = nullptr;
    int priority = 0;
    bool ownPriority = false;
    bool isComponent = false;
    bool isAsset = false;
    std::vector<FieldInfo> fields;  // own fields, in declaration order
    std::vector<MethodInfo> methods;
    std::vector<std::string> marks;
    /// Make a fresh instance; empty for abstract types. Entities (components,
    /// assets) come from createEntity, plain types from create.
    std::function<void*()> create;
    std::function<Entity*()> createEntity;
    /// Hooks that may be overridden; see CallbackBits.
    mutable uint32_t callbacks = ~0u;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
    template <class T>
    bool Is() const;
    bool HasMark(std::string_view mark) const;
    /// Priority of the nearest type in the chain that sets one.
    int Priority() const;
    /// Own fields and inherited ones, base first.
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
};

namespace Detail {
template <class T>
concept Describable = requires(TypeBuilder<T>& b) {
    T::Describe(b);
};
template <class T>
TypeInfo* BuildType();
}  // namespace Detail

/// The description of T, built on first use from T::Describe.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo* info = Detail::BuildType<T>();
    return *info;
}

template <class T>
bool TypeInfo::Is() const {
    return IsA(TypeOf<T>());
}

/// Every describable type that can be named in data. Modules register
/// theirs from an explicit list, at start.
class TypeRegistry {
public:
    template <class T>
    static void Register() {
        Add(TypeOf<T>());
    }
    static void Add(const TypeInfo& type);
    /// By full name, or by short name when that is unique.
    static const TypeInfo* Find(std::string_view name);
    static const std::vector<const TypeInfo*>& All();
};

/// Enumerations describe their names once, for data that spells them.
template <class E>
EnumInfo& EnumOf() {
    static EnumInfo info;
    return info;
}
template <class E>
void DescribeEnum(std::initializer_list<std::pair<const char*, E>> values) {
    EnumInfo& info = EnumOf<E>();
    if (!info.values.empty()) return;
    for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<int>(v));
}

}  // namespace Engine

#include "engine/reflection/type_builder.h"
