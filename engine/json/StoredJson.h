// The stored form of records (the save store's): compact, members sorted by name, nulls and type defaults left out.
// It reads back through JsonReader.
#pragma once

#include "engine/json/JsonFormWriter.h"

namespace engine {

class StoredJson {
public:
    template <class T>
    static Result<std::string> Write(const T& value, IReferenceWriter* references = nullptr) {
        return JsonFormWriter::Write(value, JsonForm::Stored, references);
    }
    static Result<std::string> Write(const TypeInfo& type, const void* record, IReferenceWriter* references = nullptr) {
        return JsonFormWriter::Write(type, record, JsonForm::Stored, references);
    }
};

}  // namespace engine
