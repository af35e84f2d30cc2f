// The type registry: every component type's full name, base type, factory, execution order, the methods
// that can be called by name (messages, delayed calls, animation events) and the described editor-set
// fields (loading, template copies, validation). Types register themselves on first use through TypeOf<T>();
// a type with a static `Describe(TypeBuilder<T>&)` adds its base, fields and methods there.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;

// The one optional argument of a call by name.
using MessageArg = std::variant<std::monostate, int, float, std::string, bool, Ref<Object>>;

struct MethodInfo {
    std::string name;
    // What the method takes: 0 nothing, else the MessageArg alternative's index it expects.
    size_t argumentIndex = 0;
    // Whether an object is of the declaring class.
    std::function<bool(Object&)> applies;
    std::function<void(Object& self, const MessageArg& arg)> invoke;
};

// Maps objects of a template to their copies while a copy is made, so copied references point inside it.
class ObjectRemap {
public:
    virtual ~ObjectRemap() = default;
    virtual Object* Find(Object* original) const = 0;
};

// A field codec is defined by the data module; core only carries it.
class FieldCodec;

struct FieldInfo {
    std::string name;
    std::type_index valueType = typeid(void);
    // The field's storage inside an object of the described type.
    std::function<void*(Object& self)> address;
    // Copies the field from a template object to its copy, remapping references.
    std::function<void(const Object& from, Object& to, const ObjectRemap& remap)> copy;
    std::shared_ptr<const FieldCodec> codec;
};

struct TypeInfo {
    std::string fullName;   // namespace-qualified, e.g. "game::Pauser"
    std::string shortName;  // without the namespaces
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    int executionOrder = 0;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    // Makes an object of a type that is not a component (assets); empty for abstract types.
    std::function<std::unique_ptr<Object>()> createObject;
    // Converts a pointer to this type into a pointer to its base (described records read their base's
    // fields through it); empty without a base.
    std::function<void*(void*)> toBase;
    // Makes the copy of a component for a template instance (fields copied, references not yet remapped).
    std::function<std::unique_ptr<Component>(const Component& original)> clone;
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, MethodInfo> methods;
    // What makes the values data gave an object of this type unusable together (a bake setting that cannot
    // bake), or empty; data readers report it as a problem of the object. Empty when the type has none.
    std::function<std::string(const Object&)> dataProblem;
    // For components of exactly this type: the pointer offset to each type looked up by lookup slot (see
    // ComponentAs), or that they are not of it; filled as lookups first ask.
    mutable std::vector<std::int32_t> lookupOffsets;

    const MethodInfo* FindMethod(const std::string& name) const;
    // The method for an object of this type: its own chain first, then any registered method of that name
    // declared by a class the object derives from (for types that did not describe their base).
    const MethodInfo* FindMethodFor(const std::string& name, Object& object) const;
    // This type's fields and those of its bases, base first.
    std::vector<const FieldInfo*> AllFields() const;
    bool IsA(const TypeInfo* other) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    TypeInfo& GetOrAdd(std::type_index type);
    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* FindByName(const std::string& name) const;
    void RenameType(TypeInfo& info, std::string fullName);
    std::vector<const TypeInfo*> All() const;
    void IndexMethod(const MethodInfo* method);
    const std::vector<const MethodInfo*>& MethodsNamed(const std::string& name) const;

private:
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    std::map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::string, std::vector<const MethodInfo*>> methodsByName_;
};

std::string DemangledName(const char* mangled);

namespace detail {
constexpr std::int32_t kOffsetUnknown = INT32_MIN;
constexpr std::int32_t kNotThatType = INT32_MIN + 1;
// A new slot for a type that component lookups ask for.
int NewLookupSlot();
template <typename T>
int LookupSlot() {
    static const int slot = NewLookupSlot();
    return slot;
}
// Keeps what a lookup of the slot's type answered for components of the given concrete type.
void LearnOffset(const TypeInfo& type, int slot, std::int32_t offset);
}  // namespace detail

template <typename T>
const TypeInfo& TypeOf();

template <typename Self>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename BaseType>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<BaseType, Self>);
        info_.base = &TypeOf<BaseType>();
        info_.toBase = [](void* self) -> void* { return static_cast<BaseType*>(static_cast<Self*>(self)); };
        return *this;
    }
    TypeBuilder& Name(std::string fullName) {
        TypeRegistry::Instance().RenameType(info_, std::move(fullName));
        return *this;
    }
    TypeBuilder& ExecutionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }

    // A method callable by name: void(), void(int), void(float), void(std::string), void(bool), void(T*).
    template <typename R>
    TypeBuilder& Method(const std::string& name, R (Self::*method)()) {
        MethodInfo m{name, 0, Applies(),
                     [method](Object& self, const MessageArg&) { (dynamic_cast<Self&>(self).*method)(); }};
        Add(std::move(m));
        return *this;
    }
    template <typename R, typename A>
    TypeBuilder& Method(const std::string& name, R (Self::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        MethodInfo m{name, 0, Applies(), {}};
        if constexpr (std::is_same_v<Arg, int>) {
            m.argumentIndex = 1;
        } else if constexpr (std::is_same_v<Arg, float>) {
            m.argumentIndex = 2;
        } else if constexpr (std::is_same_v<Arg, std::string>) {
            m.argumentIndex = 3;
        } else if constexpr (std::is_same_v<Arg, bool>) {
            m.argumentIndex = 4;
        } else {
            static_assert(std::is_pointer_v<Arg>, "unsupported argument type for a call by name");
            m.argumentIndex = 5;
        }
        m.invoke = [method](Object& self, const MessageArg& arg) {
            (dynamic_cast<Self&>(self).*method)(ConvertArg<Arg>(arg));
        };
        Add(std::move(m));
        return *this;
    }

    TypeBuilder& Field(FieldInfo field) {
        info_.fields.push_back(std::move(field));
        return *this;
    }
    // The check of the values data gave (see TypeInfo::dataProblem).
    TypeBuilder& DataProblem(std::string (Self::*problem)() const) {
        info_.dataProblem = [problem](const Object& self) {
            return (dynamic_cast<const Self&>(self).*problem)();
        };
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    static std::function<bool(Object&)> Applies() {
        return [](Object& o) { return dynamic_cast<Self*>(&o) != nullptr; };
    }
    void Add(MethodInfo m) {
        std::string name = m.name;
        info_.methods[name] = std::move(m);
        TypeRegistry::Instance().IndexMethod(&info_.methods[name]);
    }

    template <typename Arg>
    static Arg ConvertArg(const MessageArg& arg) {
        if constexpr (std::is_same_v<Arg, int>) {
            if (auto* f = std::get_if<float>(&arg))
                return static_cast<int>(*f);
            auto* v = std::get_if<int>(&arg);
            return v ? *v : 0;
        } else if constexpr (std::is_same_v<Arg, float>) {
            if (auto* i = std::get_if<int>(&arg))
                return static_cast<float>(*i);
            auto* v = std::get_if<float>(&arg);
            return v ? *v : 0.0f;
        } else if constexpr (std::is_same_v<Arg, std::string>) {
            auto* v = std::get_if<std::string>(&arg);
            return v ? *v : std::string();
        } else if constexpr (std::is_same_v<Arg, bool>) {
            auto* v = std::get_if<bool>(&arg);
            return v ? *v : false;
        } else {
            auto* v = std::get_if<Ref<Object>>(&arg);
            Object* o = v ? v->get() : nullptr;
            return dynamic_cast<Arg>(o);
        }
    }

    TypeInfo& info_;
};

namespace detail {
template <typename T>
concept Describable = requires(TypeBuilder<T>& b) {
    T::Describe(b);
};
}  // namespace detail

template <typename T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = []() -> const TypeInfo& {
        TypeInfo& info = TypeRegistry::Instance().GetOrAdd(typeid(T));
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> &&
                      !std::is_abstract_v<T>) {
            info.create = [] { return std::unique_ptr<Component>(new T()); };
            if constexpr (std::is_copy_constructible_v<T>) {
                info.clone = [](const Component& original) {
                    return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
                };
            } else {
                info.clone = [](const Component&) { return std::unique_ptr<Component>(new T()); };
            }
        } else if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T> &&
                             !std::is_abstract_v<T>) {
            info.createObject = [] { return std::unique_ptr<Object>(new T()); };
        }
        if constexpr (detail::Describable<T>) {
            TypeBuilder<T> builder(info);
            T::Describe(builder);
        }
        return info;
    }();
    return info;
}

}  // namespace engine
