// State of one write: the text being built, which form it is in, and how references are put into words.
#pragma once

#include "engine/jsontext/JsonWriter.h"
#include "engine/reflect/SerializationContext.h"

namespace engine {

class IReferenceWriter;

enum class JsonForm {
    Stored,  // compact, members sorted by name, nulls and type defaults left out
    Full,    // every member in declaration order, nulls and defaults written
};

class WriteContext : public SerializationContext {
public:
    WriteContext(JsonWriter& out, JsonForm form, IReferenceWriter* references = nullptr)
        : out_(out), form_(form), references_(references) {}

    JsonWriter& out() { return out_; }
    JsonForm form() const { return form_; }
    bool stored() const { return form_ == JsonForm::Stored; }
    IReferenceWriter* references() const { return references_; }

private:
    JsonWriter& out_;
    JsonForm form_;
    IReferenceWriter* references_;
};

}  // namespace engine
