#include "engine/json/StreamingRecordReader.h"

#include "engine/jsontext/JsonTokens.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/RecordSerializer.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

bool StreamingRecordReader::TryRead(const TypeInfo& type, void* record, std::string_view text,
                                    const ReadOptions& options) {
    ReadContext ctx(options);
    // Every value made here is this read's own.
    ctx.ConsumeDocument();
    try {
        JsonTokens tokens(text);
        if (tokens.Next() != JsonTokens::Token::begin_object) return false;
        return RecordSerializer::ReadTokens(type, record, tokens, ctx) && !ctx.failed() &&
               tokens.Next() == JsonTokens::Token::end_of_input;
    } catch (...) {
        // A field reader that threw: the document reader meets it again (or a parse error first, as it would).
        return false;
    }
}

}  // namespace engine
