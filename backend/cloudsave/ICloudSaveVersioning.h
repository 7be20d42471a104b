// The version the save records were written by, which the game's start-up migrations go by. The cloud copy carries
// it, so that a copy an older build uploaded is migrated when a newer one downloads it. The game implements it over
// its version record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

class ICloudSaveVersioning {
public:
    virtual ~ICloudSaveVersioning() = default;
    // The text the upload sends with the records in memory.
    virtual std::string Current() const = 0;
    // Whether a text that Current gave (on this build or another) can be taken.
    virtual bool Readable(std::string_view text) const = 0;
    // Sets the version record so that the next start-up migrates the records from the version `text` names. None:
    // a copy that carries no version, which no migration is run over (it could undo progress it knows nothing of).
    // Taking what Current gave before puts the record back as it was.
    virtual void Take(const std::optional<std::string>& text) = 0;
};

}  // namespace vexa
