// Turns an object back into reference text when writing; whoever owns the ids of a document provides one.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "engine/reflect/ReferenceRequest.h"

namespace engine {

class Object;

class IReferenceWriter {
public:
    virtual ~IReferenceWriter() = default;
    virtual Result<nlohmann::json> Describe(const Object& target, const ReferenceRequest& request) = 0;
};

}  // namespace engine
