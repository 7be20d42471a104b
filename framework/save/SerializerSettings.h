// How the save store writes and reads record texts: which JSON form is written and what the reader does with
// absent members, explicit nulls and collections. The member order of the stored form (sorted by name) comes from
// the type descriptors.
#pragma once

#include "engine/reflect/ReadOptions.h"
#include "engine/reflect/WriteContext.h"

namespace vexa {

struct SerializerSettings {
    engine::JsonForm form = engine::JsonForm::Stored;
    // Absent members read as their type's default (stored texts rely on it), explicit nulls keep the constructed
    // value, collections are made anew.
    engine::ReadOptions read;
};

}  // namespace vexa
