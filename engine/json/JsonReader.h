// Reads records back from either form, and from foreign texts (any member order, explicit defaults and nulls).
// Unknown members are passed by; text that is not JSON, or a member of the wrong type, is an error naming the
// member's path ("bases[2].level: expected a number"). What absent members, nulls and collections mean is in
// ReadOptions (the stored form's rules by default).
#pragma once

#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Result.h"
#include "engine/json/StreamingRecordReader.h"
#include "engine/reflect/AllValueTraits.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

enum class JsonComments {
    Refuse,  // strict JSON: what the forms write
    Ignore,  // line and block comments are passed over, as in hand-written texts
};

class JsonReader {
public:
    // Texts nested deeper than this are refused before they are parsed: copying and reading documents recurses,
    // and a downloaded text must not be able to exhaust the stack.
    static constexpr int kMaxDepth = 256;

    // The one entry for JSON text from outside: every error of the parser comes back as a failure, never as an
    // exception ("not valid JSON: parse error at line 1, column 7: ...").
    static Result<nlohmann::json> Parse(std::string_view text, JsonComments comments = JsonComments::Refuse);

    template <class T>
    static Result<T> Read(std::string_view text, const ReadOptions& options = {}) {
        if constexpr (ReflectedRecord<T>) {
            // Straight from the tokens when nothing is unusual; otherwise the document below decides.
            if (const TypeInfo* type = detail::RecordTypeOf<T>(); type != nullptr && Streamable(text)) {
                T value = ValueTraits<T>::Default();
                if (StreamingRecordReader::TryRead(*type, &value, text, options)) return value;
            }
        }
        Result<nlohmann::json> root = Parse(text);
        if (!root) return tl::unexpected(root.error());
        return ReadDocument<T>(*root, options);
    }

    // Reads into an existing value; a record at the top is filled in place, not made anew.
    template <class T>
    static Result<void> ReadInto(T& value, std::string_view text, const ReadOptions& options = {}) {
        Result<nlohmann::json> root = Parse(text);
        if (!root) return tl::unexpected(root.error());
        return ReadDocumentInto(value, *root, options);
    }

    // The same from a parsed document, for readers that parse texts their own way.
    template <class T>
    static Result<T> ReadDocument(const nlohmann::json& root, const ReadOptions& options = {}) {
        static_assert(!std::is_base_of_v<Object, T>, "engine objects are read into existing ones: ReadObject");
        ReadContext ctx(options);
        T value = ValueTraits<T>::Default();
        if (!root.is_null()) ValueTraits<T>::Read(value, root, ctx);
        if (ctx.failed()) return Fail(ctx.ErrorText());
        return value;
    }
    template <class T>
    static Result<void> ReadDocumentInto(T& value, const nlohmann::json& root, const ReadOptions& options = {}) {
        ReadContext ctx(options);
        if constexpr (ReflectedRecord<T>) {
            if (const TypeInfo* type = detail::RecordTypeOf<T>()) {
                ReadFields(*type, &value, root, ctx);
            } else {
                detail::FailUnregistered(ctx, typeid(T));
            }
        } else if (!root.is_null()) {
            ValueTraits<T>::Read(value, root, ctx);
        }
        if (ctx.failed()) return Fail(ctx.ErrorText());
        return {};
    }

    // By registered type, for stores that hold records of types known at run time.
    static Result<InstancePtr> Read(const TypeInfo& type, std::string_view text, const ReadOptions& options = {});
    static Result<void> ReadInto(const TypeInfo& type, void* record, std::string_view text,
                                 const ReadOptions& options = {});
    static Result<InstancePtr> ReadDocument(const TypeInfo& type, const nlohmann::json& root,
                                            const ReadOptions& options = {});
    static Result<void> ReadDocumentInto(const TypeInfo& type, void* record, const nlohmann::json& root,
                                         const ReadOptions& options = {});

    // For the content loader: a parsed document, one context per file that gathers every problem with its place.
    static void ReadFields(const TypeInfo& type, void* record, const nlohmann::json& fields, ReadContext& ctx);
    static void ReadObject(Object& object, const nlohmann::json& fields, ReadContext& ctx);

private:
    // Whether the text passes Parse's own checks before the parser sees it, so the streaming reader may try it.
    static bool Streamable(std::string_view text);
};

}  // namespace engine
