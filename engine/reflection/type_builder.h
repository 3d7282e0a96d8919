#pragma once
// TypeBuilder<T>: what a Describe function fills in.

#include <cxxabi.h>

#include <cstdlib>
#include <initializer_list>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"

namespace Engine {

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// Full, dotted name ("Garage.GameManager"); the short name is its last part.
    TypeBuilder& Name(std::string_view fullName) {
        info_.fullName = fullName;
        auto dot = fullName.rfind('.');
        info_.name = dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
        return *this;
    }

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "a base must be a base class");
        info_.base = &TypeOf<B>();
        info_.isAsset = info_.base->isAsset;
        return *this;
    }

    /// Lower runs earlier within each phase of a frame; inherited when unset.
    TypeBuilder& Priority(int priority) {
        info_.priority = priority;
        info_.ownPriority = true;
        return *this;
    }

    TypeBuilder& Mark(std::string_view mark) {
        info_.marks.emplace_back(mark);
        return *this;
    }

    template <class V, class C>
    TypeBuilder& Field(std::string_view name, V C::*member, std::initializer_list<const char*> marks = {}) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.kind = KindOf<V>();
        if constexpr (std::is_enum_v<V>) f.enumInfo = &EnumOf<V>();
        for (const char* m : marks) f.marks.emplace_back(m);
        f.read = [member](void* obj, const Json& j, ReadContext& ctx) {
            return Codec<V>::Read(j, Self(obj)->*member, ctx);
        };
        f.write = [member](const void* obj, WriteContext& ctx) {
            return Codec<V>::Write(Self(const_cast<void*>(obj))->*member, ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// A method with no argument, or with one argument that data can spell.
    template <class C, class R, class... A>
    TypeBuilder& Method(std::string_view name, R (C::*method)(A...), std::initializer_list<const char*> marks = {}) {
        static_assert(sizeof...(A) <= 1, "bindable methods take at most one argument");
        static_assert(std::is_base_of_v<C, T>);
        MethodInfo m;
        m.name = name;
        m.argCount = sizeof...(A);
        for (const char* mk : marks) m.marks.emplace_back(mk);
        if constexpr (sizeof...(A) == 0) {
            m.invoke = [method](void* obj, const Json&) { (Self(obj)->*method)(); };
        } else {
            using Arg = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
            m.argumentKind = KindOf<Arg>();
            m.invoke = [method](void* obj, const Json& j) {
                Arg a{};
                ReadContext ctx;
                ctx.strict = false;
                if (!j.is_null()) Codec<Arg>::Read(j, a, ctx);
                (Self(obj)->*method)(a);
            };
        }
        info_.methods.push_back(std::move(m));
        return *this;
    }

    /// A parameter of a method described with names: its name, and its
    /// declared default when it has one.
    struct Param {
        const char* name;
        Json defaultValue = nullptr;
    };

    /// A method of any number of arguments, with its parameters named in
    /// order (as many as it takes), for tools that call it with arguments.
    /// One of at most one argument can also be bound to by data.
    template <class C, class R, class... A>
    TypeBuilder& Method(std::string_view name, R (C::*method)(A...), std::initializer_list<const char*> marks,
                        std::initializer_list<Param> params) {
        static_assert(std::is_base_of_v<C, T>);
        // A description is code: every parameter is named, in order.
        if (params.size() != sizeof...(A)) std::abort();
        if constexpr (sizeof...(A) <= 1) {
            Method(name, method, marks);
        } else {
            MethodInfo m;
            m.name = name;
            m.argCount = sizeof...(A);
            for (const char* mk : marks) m.marks.emplace_back(mk);
            info_.methods.push_back(std::move(m));
        }
        MethodInfo& m = info_.methods.back();
        auto p = params.begin();
        (m.parameters.push_back(DescribeParameter<std::remove_cvref_t<A>>(*p++)), ...);
        m.invokeWith = [method](void* obj, const Json& arguments) {
            return InvokeWith<std::remove_cvref_t<A>...>(Self(obj), method, arguments, std::index_sequence_for<A...>{});
        };
        return *this;
    }

    /// Objects reach field and method accessors as void*: an Entity's as
    /// Entity*, so that a base's accessors work on every derived type.
    static T* Self(void* obj) {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<T*>(static_cast<Entity*>(obj));
        } else {
            return static_cast<T*>(obj);
        }
    }

private:
    template <class V>
    static ParameterInfo DescribeParameter(const Param& param) {
        ParameterInfo info;
        info.name = param.name;
        info.kind = KindOf<V>();
        if constexpr (std::is_enum_v<V>) info.enumInfo = &EnumOf<V>();
        if constexpr (std::is_same_v<V, Vector2>) info.components = 2;
        if constexpr (std::is_same_v<V, Vector3>) info.components = 3;
        if constexpr (std::is_same_v<V, Vector4>) info.components = 4;
        info.defaultValue = param.defaultValue;
        return info;
    }
    template <class... V, class C, class R, class... A, size_t... I>
    static bool InvokeWith(T* self, R (C::*method)(A...), const Json& arguments, std::index_sequence<I...>) {
        if (!arguments.is_array() || arguments.size() != sizeof...(V)) return false;
        std::tuple<V...> values{};
        ReadContext ctx;
        ctx.strict = false;
        (void)ctx;
        if (!(Codec<V>::Read(arguments[I], std::get<I>(values), ctx) && ...)) return false;
        (self->*method)(std::get<I>(values)...);
        return true;
    }

    TypeInfo& info_;
};

namespace Detail {

std::string Demangle(const char* name);
void NoteBuiltType(TypeInfo* info);

template <class T>
TypeInfo* BuildType() {
    // Searches by base class, priorities and loading all follow the
    // description's chain, so an engine object without one would be missed.
    static_assert(
        Describable<T> || !std::is_base_of_v<Entity, T> || std::is_same_v<T, Component> || std::is_same_v<T, Entity>,
        "every component and asset type needs its own static Describe(TypeBuilder<T>&)");
    auto* info = new TypeInfo();  // lives for the process, like the code it describes
    info->fullName = Demangle(typeid(T).name());
    info->name = info->fullName;
    info->isComponent = std::is_base_of_v<Component, T>;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        if constexpr (std::is_base_of_v<Entity, T>) {
            info->createEntity = [] { return static_cast<Entity*>(new T()); };
        } else {
            info->create = [] { return static_cast<void*>(new T()); };
        }
    }
    TypeBuilder<T> builder(*info);
    if constexpr (Describable<T>) T::Describe(builder);
    NoteBuiltType(info);
    return info;
}

}  // namespace Detail
}  // namespace Engine
