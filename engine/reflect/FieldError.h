// One problem found while reading or writing, placed by file, object and member path; the caller decides whether
// it fails a load.
#pragma once

#include <string>

namespace engine {

struct FieldError {
    std::string file;
    std::string object;
    std::string path;
    std::string message;
    // "file: object: path: message", leaving out the parts that are empty.
    std::string ToString() const;
};

}  // namespace engine
