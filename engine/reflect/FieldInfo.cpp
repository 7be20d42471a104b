/*
 * Settles a field's state once: a Serialized field whose access cannot be set becomes ReadOnly,
 * and the key is quoted with its colon.
 */
#include "engine/reflect/FieldInfo.h"

#include "engine/jsontext/JsonWriter.h"

namespace engine {

FieldInfo::FieldInfo(const TypeInfo& owner, std::string name, FieldFlag flag, std::unique_ptr<FieldAccess> access)
    : owner_(&owner), name_(std::move(name)), flag_(flag), access_(std::move(access)) {
    if (flag_ == FieldFlag::Serialized && !access_->settable()) flag_ = FieldFlag::ReadOnly;
    JsonWriter::AppendQuoted(quotedKey_, name_);
    quotedKey_.push_back(':');
}

}  // namespace engine
