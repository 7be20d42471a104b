// The full form of records (the cloud copy's): every member in declaration order, nulls and defaults written.
// It reads back through JsonReader, like the stored form.
#pragma once

#include "engine/json/JsonFormWriter.h"

namespace engine {

class FullJson {
public:
    template <class T>
    static Result<std::string> Write(const T& value, IReferenceWriter* references = nullptr) {
        return JsonFormWriter::Write(value, JsonForm::Full, references);
    }
    static Result<std::string> Write(const TypeInfo& type, const void* record, IReferenceWriter* references = nullptr) {
        return JsonFormWriter::Write(type, record, JsonForm::Full, references);
    }
};

}  // namespace engine
