// State of one read: the options, the reference resolver, and the path and errors of what has been read.
#pragma once

#include "engine/reflect/ReadOptions.h"
#include "engine/reflect/SerializationContext.h"

namespace engine {

class ReadContext : public SerializationContext {
public:
    explicit ReadContext(ReadOptions options = {}) : options_(options) {}

    const ReadOptions& options() const { return options_; }
    IReferenceResolver* resolver() const { return options_.resolver; }
    bool replacesCollections() const { return options_.collections == Collections::Replace; }

    // The document being read belongs to this read alone and is dropped after it: untyped values may be moved out
    // of it instead of copied.
    void ConsumeDocument() { consumes_ = true; }
    bool consumesDocument() const { return consumes_; }

private:
    ReadOptions options_;
    bool consumes_ = false;
};

}  // namespace engine
