// Every value kind the engine knows, for sources that register types (TypeBuilder includes it).
#pragma once

#include "engine/reflect/ContainerValueTraits.h"
#include "engine/reflect/MathValueTraits.h"
#include "engine/reflect/PolymorphicValueTraits.h"
#include "engine/reflect/RecordValueTraits.h"
#include "engine/reflect/ReferenceValueTraits.h"
#include "engine/reflect/ScalarValueTraits.h"
#include "engine/reflect/UntypedValueTraits.h"
