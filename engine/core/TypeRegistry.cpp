#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string DemangledName(const char* mangled) {
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = (status == 0 && name) ? name : mangled;
    std::free(name);
    return result;
}

namespace detail {
int NewLookupSlot() {
    static int next = 0;
    return next++;
}

void LearnOffset(const TypeInfo& type, int slot, std::int32_t offset) {
    auto& table = type.lookupOffsets;
    if (static_cast<size_t>(slot) >= table.size())
        table.resize(static_cast<size_t>(slot) + 1, kOffsetUnknown);
    table[static_cast<size_t>(slot)] = offset;
}
}  // namespace detail

const MethodInfo* TypeInfo::FindMethod(const std::string& name) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        auto it = t->methods.find(name);
        if (it != t->methods.end())
            return &it->second;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethodFor(const std::string& name, Object& object) const {
    if (const MethodInfo* m = FindMethod(name))
        return m;
    for (const MethodInfo* m : TypeRegistry::Instance().MethodsNamed(name))
        if (m->applies && m->applies(object))
            return m;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base)
        chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& f : (*it)->fields)
            out.push_back(&f);
    return out;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other)
            return true;
    return false;
}

TypeRegistry& TypeRegistry::Instance() {
    // Built once per process, like the platform's type tables, and never destroyed: a runtime kept in a
    // static tears its objects down at exit, and lookups by type read the tables here.
    static TypeRegistry* const registry = new TypeRegistry;
    return *registry;
}

TypeInfo& TypeRegistry::GetOrAdd(std::type_index type) {
    auto it = byType_.find(type);
    if (it != byType_.end())
        return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->type = type;
    TypeInfo& ref = *info;
    byType_.emplace(type, std::move(info));
    RenameType(ref, DemangledName(type.name()));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::FindByName(const std::string& name) const {
    auto it = byName_.find(name);
    if (it != byName_.end())
        return it->second;
    // Short names are accepted when they are unambiguous.
    const TypeInfo* found = nullptr;
    for (const auto& [full, info] : byName_) {
        if (info->shortName == name) {
            if (found)
                return nullptr;
            found = info;
        }
    }
    return found;
}

void TypeRegistry::RenameType(TypeInfo& info, std::string fullName) {
    if (!info.fullName.empty()) {
        auto it = byName_.find(info.fullName);
        if (it != byName_.end() && it->second == &info)
            byName_.erase(it);
    }
    info.fullName = std::move(fullName);
    auto pos = info.fullName.rfind("::");
    info.shortName = pos == std::string::npos ? info.fullName : info.fullName.substr(pos + 2);
    byName_[info.fullName] = &info;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : byName_)
        out.push_back(info);
    return out;
}

void TypeRegistry::IndexMethod(const MethodInfo* method) {
    auto& list = methodsByName_[method->name];
    for (const MethodInfo* m : list)
        if (m == method)
            return;
    list.push_back(method);
}

const std::vector<const MethodInfo*>& TypeRegistry::MethodsNamed(const std::string& name) const {
    static const std::vector<const MethodInfo*> none;
    auto it = methodsByName_.find(name);
    return it == methodsByName_.end() ? none : it->second;
}

}  // namespace engine
