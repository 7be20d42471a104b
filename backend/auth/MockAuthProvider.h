// A provider for places without a platform sign-in: always supported, authenticated once asked.
#pragma once

#include "backend/auth/IAuthProvider.h"

namespace vexa {

class MockAuthProvider final : public IAuthProvider {
public:
    bool Supported() const override { return true; }
    bool Authenticated() const override { return authenticated_; }
    engine::Task<Response<>> Authenticate() override;

private:
    bool authenticated_ = false;
};

}  // namespace vexa
