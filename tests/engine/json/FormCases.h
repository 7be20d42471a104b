// The record → text table shared by the stored-form and full-form suites: each case knows its record, its exact
// text in both forms, and how to read a text back and compare it with the record.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace vexa::test {

struct FormCase {
    std::string name;
    std::function<engine::Result<std::string>()> writeStored;
    std::function<engine::Result<std::string>()> writeFull;
    // Reads `text` as the case's record type; true when it equals the case's record.
    std::function<engine::Result<bool>(const std::string& text)> readsBack;
    // Reads `text` as the case's record type and writes it in the stored form.
    std::function<engine::Result<std::string>(const std::string& text)> restore;
    std::string stored;
    std::string full;
};

const std::vector<FormCase>& FormCases();

inline std::ostream& operator<<(std::ostream& out, const FormCase& c) {
    return out << c.name;
}

}  // namespace vexa::test
