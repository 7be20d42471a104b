// How a reader treats absent members, explicit nulls, collections, enum texts and type tags. The stored form's
// reader is the default; filling an existing object (the cloud copy's and the SDK's reader) and the tolerant reader
// of outside texts are the same walk with other choices.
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

enum class EnumValues {
    Numbers,         // what the forms write
    NamesOrNumbers,  // also a member's name ("Gem") or a text of digits ("1"), as hand-written texts give them
};

enum class TypeTags {
    Honour,  // "$type" picks a registered subtype of the declared base
    Ignore,  // the declared type is made (or nothing, when it cannot be): outside text never picks a type
};

struct ReadOptions {
    AbsentMembers absent = AbsentMembers::TypeDefault;
    ExplicitNulls nulls = ExplicitNulls::Keep;
    Collections collections = Collections::Replace;
    EnumValues enums = EnumValues::Numbers;
    TypeTags typeTags = TypeTags::Honour;
    // Reads references ({"object": 7}, {"asset": ...}); without one a reference that is not null is an error.
    IReferenceResolver* resolver = nullptr;

    // Fills an existing object: what the text leaves out keeps its value.
    static ReadOptions Populate(Collections collections) {
        ReadOptions o;
        o.absent = AbsentMembers::Keep;
        o.collections = collections;
        return o;
    }

    // Texts from outside the game (downloaded configuration): the stored form's rules, enums by name too, and
    // never a type the text names.
    static ReadOptions Tolerant() {
        ReadOptions o;
        o.enums = EnumValues::NamesOrNumbers;
        o.typeTags = TypeTags::Ignore;
        return o;
    }
};

}  // namespace engine
