/*
 * Holds the process-wide tables of types and enums and turns separate registrations into linked
 * hierarchies. Add only stores a type and marks the state dirty; the next type lookup runs
 * EnsureLinked, which resolves bases, then depths, then field orders, each pass relying on the one
 * before. Registration order therefore does not matter, and a derived type may arrive before its
 * base. Mistakes are collected as text and logged during linking instead of stopping the program.
 * Invoke ties the parts together: it finds the object's type, then the method, then the matching
 * pointer.
 */
#include "engine/reflect/TypeRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

struct RegistryState {
    std::recursive_mutex mutex;
    // Held by pointer so that the raw pointers in the maps stay valid when the vector grows.
    std::vector<std::unique_ptr<TypeInfo>> types;
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::vector<std::unique_ptr<EnumInfo>> enums;
    std::map<std::string, EnumInfo*, std::less<>> enumsByName;
    std::unordered_map<std::type_index, EnumInfo*> enumsByType;
    std::vector<std::string> problems;      // found while registering
    std::vector<std::string> linkProblems;  // found while linking, found afresh each time
    std::set<std::string> logged;
    // Objects of unregistered classes resolve to their nearest registered base; remembered per class.
    std::unordered_map<std::type_index, const TypeInfo*> objectTypes;
    std::atomic<bool> dirty{false};
};

// The state is built on first use, so registrars that are statics in other .cpp files can call in
// before this file's own statics exist.
RegistryState& State() {
    static RegistryState state;
    return state;
}

std::string Demangle(const char* name) {
    int status = 0;
    // The result is allocated with malloc, hence the free below; when demangling fails, the raw
    // name is returned.
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && readable != nullptr ? readable : name;
    std::free(readable);
    return out;
}

}  // namespace

void TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
    RegistryState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.byName.contains(type->name())) {
        s.problems.push_back("the type name '" + type->name() + "' is registered twice");
        // Nothing was added, but the flag makes the next EnsureLinked log the problem. The first
        // registration stays and the second is destroyed on return.
        s.dirty = true;
        return;
    }
    if (s.byType.contains(type->cppType())) {
        s.problems.push_back("the C++ type " + Demangle(type->cppType().name()) + " is registered twice (as '" +
                             s.byType[type->cppType()]->name() + "' and '" + type->name() + "')");
        s.dirty = true;
        return;
    }
    TypeInfo* raw = type.get();
    s.types.push_back(std::move(type));
    s.byName.emplace(raw->name(), raw);
    s.byType.emplace(raw->cppType(), raw);
    s.dirty = true;
}

// Enums have no bases or field orders to link, so a successful add leaves dirty alone; only a
// duplicate sets it, to get its message logged.
void TypeRegistry::AddEnum(std::unique_ptr<EnumInfo> info) {
    RegistryState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.enumsByName.contains(info->name()) || s.enumsByType.contains(info->cppType())) {
        s.problems.push_back("the enum '" + info->name() + "' is registered twice");
        s.dirty = true;
        return;
    }
    EnumInfo* raw = info.get();
    s.enums.push_back(std::move(info));
    s.enumsByName.emplace(raw->name(), raw);
    s.enumsByType.emplace(raw->cppType(), raw);
}

void TypeRegistry::EnsureLinked() {
    RegistryState& s = State();
    // The acquire pairs with the release at the end of linking: a thread that reads false here
    // also sees the finished lists.
    if (!s.dirty.load(std::memory_order_acquire)) return;
    std::lock_guard lock(s.mutex);
    // Another thread may have done the linking while this one waited for the lock.
    if (!s.dirty) return;

    s.linkProblems.clear();
    for (auto& t : s.types) {
        // Cleared first because linking runs again after later registrations; an unregistered base
        // leaves the type as a root.
        t->base_ = nullptr;
        if (!t->baseType_) continue;
        auto it = s.byType.find(*t->baseType_);
        if (it == s.byType.end()) {
            s.linkProblems.push_back("'" + t->name() + "' names the base " + Demangle(t->baseType_->name()) +
                                     ", which is not registered");
        } else {
            t->base_ = it->second;
        }
    }
    for (auto& t : s.types) {
        t->depth_ = 0;
        // Reads base_ directly: base() would call EnsureLinked while dirty is still set and
        // recurse without end. The walk ends because a declared base must be a real C++ base
        // class, so a chain cannot loop.
        for (const TypeInfo* b = t->base_; b != nullptr; b = b->base_)
            ++t->depth_;
        // Depth 16 passes; depth 17 is reported and the type becomes a root, which keeps
        // LevelPointers to at most 17 entries.
        if (t->depth_ > TypeInfo::kMaxDepth) {
            s.linkProblems.push_back("'" + t->name() + "' is deeper than " + std::to_string(TypeInfo::kMaxDepth) +
                                     " registered bases");
            t->base_ = nullptr;
            t->depth_ = 0;
        }
    }
    for (auto& t : s.types) {
        // Root first, so inherited fields come before the type's own.
        std::vector<const TypeInfo*> chain;
        for (const TypeInfo* c = t.get(); c != nullptr; c = c->base_)
            chain.push_back(c);
        t->all_.clear();
        std::set<std::string_view> names;
        // For a chain Door, Component, Object the levels run 2, 1, 0: Object's fields come first,
        // and each level is also the index of that part in LevelPointers.
        for (int level = static_cast<int>(chain.size()) - 1; level >= 0; --level) {
            for (const FieldInfo& f : chain[level]->fields_) {
                // The insert must stay left of the level test, since inherited names have to enter
                // the set too. Reporting only at level 0 keeps subclasses from repeating a clash
                // further up.
                if (!names.insert(f.name()).second && level == 0) {
                    s.linkProblems.push_back("'" + t->name() + "' declares the field '" + f.name() +
                                             "', which a base already has");
                }
                // The address stays good because fields_ is filled by the builder before Add and
                // does not grow afterwards.
                t->all_.push_back({&f, level});
            }
        }
        t->full_.clear();
        t->read_.clear();
        for (const auto& e : t->all_) {
            if (e.field->written()) t->full_.push_back(e);
            if (e.field->read()) t->read_.push_back(e);
        }
        t->stored_ = t->full_;
        auto byName = [](const TypeInfo::FieldEntry& a, const TypeInfo::FieldEntry& b) {
            return a.field->name() < b.field->name();
        };
        // Stable, so fields that share a name keep the base's entry before the derived one.
        std::stable_sort(t->stored_.begin(), t->stored_.end(), byName);
        std::stable_sort(t->read_.begin(), t->read_.end(), byName);
    }
    // A newly registered type may be a nearer base for a class whose answer was remembered.
    s.objectTypes.clear();
    for (const auto* list : {&s.problems, &s.linkProblems}) {
        for (const std::string& p : *list)
            if (s.logged.insert(p).second) Log::Error("Type registry: " + p);
    }
    // Must come last: once this is false, other threads skip the lock and read the lists.
    s.dirty.store(false, std::memory_order_release);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    EnsureLinked();
    RegistryState& s = State();
    auto it = s.byName.find(name);
    return it != s.byName.end() ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    EnsureLinked();
    RegistryState& s = State();
    auto it = s.byType.find(type);
    return it != s.byType.end() ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::TypeOf(const Object& object) {
    EnsureLinked();
    RegistryState& s = State();
    const std::type_index type = typeid(object);
    if (auto it = s.byType.find(type); it != s.byType.end()) return it->second;
    std::lock_guard lock(s.mutex);
    if (auto it = s.objectTypes.find(type); it != s.objectTypes.end()) return it->second;
    const TypeInfo* best = nullptr;
    for (const auto& t : s.types) {
        // The deepest match wins: for an unregistered component class, Component at depth 1 beats
        // Object at depth 0. On equal depth the earlier registration stays.
        if (t->isObject() && t->FromObject(object) != nullptr && (best == nullptr || t->depth_ > best->depth_))
            best = t.get();
    }
    // A null answer is remembered too, so a class with no registered base is searched for once per
    // linking.
    s.objectTypes.emplace(type, best);
    return best;
}

std::vector<const TypeInfo*> TypeRegistry::Types() {
    EnsureLinked();
    std::vector<const TypeInfo*> out;
    for (const auto& [name, type] : State().byName)
        out.push_back(type);
    return out;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) {
    RegistryState& s = State();
    auto it = s.enumsByName.find(name);
    return it != s.enumsByName.end() ? it->second : nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) {
    RegistryState& s = State();
    auto it = s.enumsByType.find(type);
    return it != s.enumsByType.end() ? it->second : nullptr;
}

std::vector<const EnumInfo*> TypeRegistry::Enums() {
    std::vector<const EnumInfo*> out;
    for (const auto& [name, info] : State().enumsByName)
        out.push_back(info);
    return out;
}

std::string TypeRegistry::DisplayName(std::type_index type) {
    if (const TypeInfo* t = Find(type)) return t->name();
    if (const EnumInfo* e = FindEnum(type)) return e->name();
    return Demangle(type.name());
}

std::vector<std::string> TypeRegistry::Problems() {
    EnsureLinked();
    RegistryState& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> out = s.problems;
    out.insert(out.end(), s.linkProblems.begin(), s.linkProblems.end());
    return out;
}

Result<void> TypeRegistry::Invoke(Object& target, std::string_view method, const MethodArgument& argument) {
    const TypeInfo* type = TypeOf(target);
    if (type == nullptr) {
        return Fail("cannot call '" + std::string(method) + "' on '" + target.name() + "': its type " +
                    Demangle(typeid(target).name()) + " is not registered");
    }
    const MethodInfo* m = type->FindMethod(method);
    if (m == nullptr) return Fail(type->name() + " has no method '" + std::string(method) + "'");
    // The method expects a pointer to the type that declared it, so the object is first seen as
    // its registered type and then moved up to the owner. FindMethod climbed the same chain, so
    // the owner is on it.
    void* self = type->Upcast(type->FromObject(target), m->owner());
    return m->Invoke(self, argument);
}

}  // namespace engine
