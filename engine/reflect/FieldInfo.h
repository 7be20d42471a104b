// One registered field: its JSON name, how it takes part in serialisation, and the access to its value.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/reflect/FieldAccess.h"

namespace engine {

class TypeInfo;

enum class FieldFlag {
    Serialized,  // written and read (the default)
    Ignored,     // described, never written, read or copied
    ReadOnly,    // written, never read (a getter-only property is this on its own)
};

class FieldInfo {
public:
    FieldInfo(const TypeInfo& owner, std::string name, FieldFlag flag, std::unique_ptr<FieldAccess> access);

    const std::string& name() const { return name_; }
    FieldFlag flag() const { return flag_; }
    const TypeInfo& owner() const { return *owner_; }
    bool written() const { return flag_ != FieldFlag::Ignored; }
    bool read() const { return flag_ == FieldFlag::Serialized; }
    ValueKind kind() const { return access_->kind(); }
    std::type_index valueType() const { return access_->valueType(); }
    const FieldAccess& access() const { return *access_; }
    // "\"name\":", escaped once so writing a member is one append.
    std::string_view quotedKey() const { return quotedKey_; }

private:
    const TypeInfo* owner_;
    std::string name_;
    std::string quotedKey_;
    FieldFlag flag_;
    std::unique_ptr<FieldAccess> access_;
};

}  // namespace engine
