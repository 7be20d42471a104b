// The requirement view lives below the buildings, since quest definitions provide it too.
#pragma once

#include "game/core/config/IResourceRequirementProvider.h"
