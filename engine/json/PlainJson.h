// The engine's small JSON utility for plain records: a record as one compact object, fields in declaration order;
// and lists read from a bare array or from an object that wraps one ({"array": [...]}), as remote texts give them.
#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "engine/json/JsonReader.h"
#include "engine/reflect/AllValueTraits.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class PlainJson {
public:
    // The member a wrapped list sits under.
    static constexpr std::string_view kArrayMember = "array";

    // Every written field in declaration order, nulls and defaults included (the full form). Only records: the
    // top of the text is always an object.
    template <ReflectedRecord T>
    static Result<std::string> ToJson(const T& record) {
        const TypeInfo* type = detail::RecordTypeOf<T>();
        if (type == nullptr) return FailUnregistered(typeid(T));
        return ToJson(*type, &record);
    }
    static Result<std::string> ToJson(const TypeInfo& type, const void* record);

    // The text must be an object. The record is made by its constructor and what the text leaves out keeps the
    // constructor's value; a "$type" member is passed by like any unknown one (texts never choose types).
    template <ReflectedRecord T>
    static Result<T> FromJson(std::string_view text) {
        Result<nlohmann::json> root = ParseObject(text);
        if (!root) return tl::unexpected(root.error());
        return JsonReader::ReadDocument<T>(*root, Options());
    }
    static Result<InstancePtr> FromJson(const TypeInfo& type, std::string_view text);

    // A bare array ("[1,2,3]") or an object holding one under "array" ({"array": [1,2,3]}; null there reads as
    // empty). Errors name the element: "[2]: ..." or "array[2]: ...".
    template <class T>
    static Result<std::vector<T>> FromJsonArray(std::string_view text) {
        Result<nlohmann::json> root = JsonReader::Parse(text);
        if (!root) return tl::unexpected(root.error());
        ReadContext ctx(Options());
        std::vector<T> list;
        if (root->is_array()) {
            ValueTraits<std::vector<T>>::Read(list, *root, ctx);
        } else if (const nlohmann::json* wrapped = WrappedList(*root)) {
            auto scope = ctx.Member(kArrayMember);
            if (!wrapped->is_null()) ValueTraits<std::vector<T>>::Read(list, *wrapped, ctx);
        } else {
            return Fail("expected a list, or an object with a list under \"array\"");
        }
        if (ctx.failed()) return Fail(ctx.ErrorText());
        return list;
    }

    // What the reader does with absent members, nulls, enums and tags.
    static ReadOptions Options();

private:
    static Result<nlohmann::json> ParseObject(std::string_view text);
    // The "array" member of an object, or null when `root` is not an object or has none.
    static const nlohmann::json* WrappedList(const nlohmann::json& root);
    static tl::unexpected<Error> FailUnregistered(std::type_index type);
};

}  // namespace engine
