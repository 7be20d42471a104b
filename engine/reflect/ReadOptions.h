// How a reader treats absent members, explicit nulls and collections. The stored form's reader is the default;
// filling an existing object (the cloud copy's and the SDK's reader) is the same walk with other choices. The
// tolerant reader will be one more choice here, consulted where members fail (RecordSerializer) and by the scalar
// and enum traits.
#pragma once

namespace engine {

class IReferenceResolver;

enum class AbsentMembers {
    TypeDefault,  // the member becomes its type's default (0, "", empty list), not the constructor's value
    Keep,         // the member keeps what the object holds
};

enum class ExplicitNulls {
    Keep,         // the member keeps the constructed (or existing) value
    TypeDefault,  // the member becomes its type's default
};

enum class Collections {
    Replace,  // lists, maps and nested records are made anew from the text
    Append,   // list elements are added, map entries added or overwritten, nested records filled in place
};

struct ReadOptions {
    AbsentMembers absent = AbsentMembers::TypeDefault;
    ExplicitNulls nulls = ExplicitNulls::Keep;
    Collections collections = Collections::Replace;
    // Reads references ({"object": 7}, {"asset": ...}); without one a reference that is not null is an error.
    IReferenceResolver* resolver = nullptr;

    // Fills an existing object: what the text leaves out keeps its value.
    static ReadOptions Populate(Collections collections) {
        ReadOptions o;
        o.absent = AbsentMembers::Keep;
        o.collections = collections;
        return o;
    }
};

}  // namespace engine
