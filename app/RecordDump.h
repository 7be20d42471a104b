// `vexa --dump-records`: the records a data folder's store holds, one "KEY<TAB>VALUE" a line in key order, read
// through the game's own store and changing nothing, for people and for tests that compare a run's records.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "engine/prefs/PreferenceValue.h"

namespace vexa {

class RecordDump {
public:
    // The process exit code: 0 once every record is printed; 1 when the store is not there, is locked (a copy of the
    // game plays on it) or cannot be read; 2 when the data folder cannot be one.
    static int Run(const CommandLine& options, std::ostream& out, std::ostream& err);

    // One line without its end: a tab, a line break, a backslash or another control character in the key or the
    // value is written as an escape (\t, \n, \r, \\, \xNN), so a line is always one record. An int is written in
    // decimal, a float as the shortest text that reads back as it (nan, inf), a string as it is.
    static std::string Line(std::string_view key, const engine::PreferenceValue& value);
};

}  // namespace vexa
