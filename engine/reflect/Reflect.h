// What a source that registers types and enums includes.
#pragma once

#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistrar.h"
