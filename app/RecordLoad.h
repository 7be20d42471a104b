// `vexa --load-records FILE`: a new data folder's store filled from a file of records in the form the record dump
// prints ("KEY<TAB>VALUE" a line, with its escapes), so a run can start from prepared progress (content/records/).
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "engine/core/Result.h"

namespace vexa {

class RecordLoad {
public:
    // The process exit code: 0 once every record is stored; 1 when the folder already holds a store (saved progress
    // is never overwritten) or the store cannot be written or locked; 2 when the file does not read (its name and
    // line number said) or the data folder cannot be one. Nothing is stored unless every line reads.
    static int Run(const CommandLine& options, std::ostream& out, std::ostream& err);

    // The text the dump's escapes stand for (\t, \n, \r, \\, \xNN); an unknown or cut escape is refused.
    static engine::Result<std::string> Unescape(std::string_view text);
};

}  // namespace vexa
