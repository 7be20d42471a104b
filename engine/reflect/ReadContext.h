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

private:
    ReadOptions options_;
};

}  // namespace engine
