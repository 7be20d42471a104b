// What every fallible kit operation ends with: the error that ended it, or none for a success.
#pragma once

#include "backend/core/BackendError.h"

namespace vexa {

class IResponse {
public:
    virtual ~IResponse() = default;
    virtual const BackendErrorPtr& Exception() const = 0;
    bool Failed() const { return Exception() != nullptr; }
};

}  // namespace vexa
