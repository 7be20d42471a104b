// The authentication handler as a service: what the game depends on instead of the handler class.
#pragma once

#include "backend/auth/IAuthHandler.h"

namespace vexa {

class IAuthService : public virtual IAuthHandler {};

}  // namespace vexa
