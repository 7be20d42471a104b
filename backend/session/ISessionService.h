// The session handler as a service: what the game depends on instead of the handler class.
#pragma once

#include "backend/session/ISessionHandler.h"

namespace vexa {

class ISessionService : public virtual ISessionHandler {};

}  // namespace vexa
