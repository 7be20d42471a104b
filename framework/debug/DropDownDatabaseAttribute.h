// Marks a configuration field whose value is picked from the entries of a named configuration database in the
// editor. Nothing reads it while the game runs.
#pragma once

#include <string>
#include <typeindex>

namespace vexa {

struct DropDownDatabaseAttribute {
    std::string database;
    std::type_index databaseType = typeid(void);
};

}  // namespace vexa
