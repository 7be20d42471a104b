// Whether the backend can be reached at all: the cloud start-up and the settings screen's cloud block ask first.
#pragma once

namespace vexa {

class IConnectionService {
public:
    virtual ~IConnectionService() = default;
    virtual bool HasConnection() const = 0;
};

}  // namespace vexa
