/*
 * Does the part of reading and writing references that needs no target type. A read checks the
 * shape of the text and passes it to the context's resolver, and the typed caller then checks the
 * object it gets; on a mismatch it calls FailWrongTarget for the message. A write asks the
 * context's reference writer for the JSON that stands for the target.
 */
#include "engine/reflect/ReferenceValueTraits.h"

#include <string>

#include "engine/reflect/IReferenceResolver.h"
#include "engine/reflect/IReferenceWriter.h"
#include "engine/reflect/TypeInfo.h"

namespace engine::detail {
namespace {

const char* KindText(ReferenceKind kind) {
    return kind == ReferenceKind::Interface ? "a component implementing " : "a ";
}

}  // namespace

bool ResolveReference(const nlohmann::json& in, const ReferenceRequest& request, ReadContext& ctx, Object*& target) {
    // Cleared first, so that a failed call never leaves an old target behind.
    target = nullptr;
    if (!in.is_object()) {
        ctx.Fail(request.kind == ReferenceKind::Asset ? "expected an asset reference ({\"asset\": path})"
                                                      : "expected a reference ({\"object\": id})");
        return false;
    }
    IReferenceResolver* resolver = ctx.resolver();
    if (resolver == nullptr) {
        ctx.Fail("cannot resolve a reference to " + request.typeName +
                 " here: references are read through the content loader");
        return false;
    }
    Result<Object*> resolved = resolver->Resolve(in, request);
    if (!resolved) {
        ctx.Fail(resolved.error().message);
        return false;
    }
    target = *resolved;
    return true;
}

void WriteReference(const Object& target, const ReferenceRequest& request, WriteContext& ctx) {
    IReferenceWriter* writer = ctx.references();
    if (writer == nullptr) {
        ctx.Fail("cannot write a reference to '" + target.name() + "' without a reference writer");
        // Every path writes exactly one value, null after an error, because the member's key may
        // already be out.
        ctx.out().Null();
        return;
    }
    Result<nlohmann::json> text = writer->Describe(target, request);
    if (!text) {
        ctx.Fail(text.error().message);
        ctx.out().Null();
        return;
    }
    ctx.out().Value(*text);
}

void FailWrongTarget(const ReferenceRequest& request, const Object& target, ReadContext& ctx) {
    // When TypeOf finds nothing, the message names the object's run-time C++ type.
    const TypeInfo* actual = TypeRegistry::TypeOf(target);
    ctx.Fail(
        std::string("expected ") + KindText(request.kind) + request.typeName + "; '" + target.name() + "' is a " +
        (actual != nullptr ? TypeRegistry::DisplayName(actual->cppType()) : TypeRegistry::DisplayName(typeid(target))));
}

}  // namespace engine::detail
