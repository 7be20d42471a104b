// Reads a record straight from the parser's tokens into its fields, with no document built for the record itself nor
// for the records, lists and maps inside it (any other value is made as a small document for its field's reader). It
// takes only the plain case; JsonReader reads everything else again through the document, so results and errors stay
// its own.
#pragma once

#include <string_view>

#include "engine/reflect/ReadOptions.h"

namespace engine {

class TypeInfo;

class StreamingRecordReader {
public:
    // `record` is a newly made instance of `type`. True when the text was read into it without any problem; false
    // when it must be read again from scratch, into a new record: text that is not JSON, any field error or thrown
    // exception, a top level that is not an object, and members out of name order or given twice (the document
    // keeps only the last of a repeated member). The text has passed JsonReader's depth and NUL checks.
    static bool TryRead(const TypeInfo& type, void* record, std::string_view text, const ReadOptions& options);
};

}  // namespace engine
