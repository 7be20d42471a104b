// The cloud copy's version over the start-up's version record: the copy carries the versions that wrote and last
// migrated its records, and a downloaded copy hands them to the record, so the restart runs the migrations it lacks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/cloudsave/ICloudSaveVersioning.h"

namespace vexa {

class CloudSaveVersioning final : public ICloudSaveVersioning {
public:
    // The record's previous and highest versions (the first one installed belongs to the device).
    std::string Current() const override;
    // A version record's text that names the version which wrote the records.
    bool Readable(std::string_view text) const override;
    // Takes the text's previous and highest versions and writes the record (not flushed); none writes it as it is.
    void Take(const std::optional<std::string>& text) override;
};

}  // namespace vexa
