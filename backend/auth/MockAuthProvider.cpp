/*
 * Marks the provider authenticated and hands back an already finished success.
 */
#include "backend/auth/MockAuthProvider.h"

namespace vexa {

engine::Task<Response<>> MockAuthProvider::Authenticate() {
    authenticated_ = true;
    return engine::FromResult(Response<>());
}

}  // namespace vexa
