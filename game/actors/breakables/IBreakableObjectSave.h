// What a breakable object asks of the save component beside it (which lives with the per-object persistence, above
// this layer): the saved destroyed flag and damage, and the recording of a destruction found at start-up.
#pragma once

namespace vexa {

class BreakableObject;

class IBreakableObjectSave {
public:
    virtual ~IBreakableObjectSave() = default;
    // Reports itself for its saved state, then follows the breakable's hits and its break.
    virtual void Init(BreakableObject& breakable) = 0;
    // The saved flag: true only once a break was recorded.
    virtual bool IsDestroyed() const = 0;
    virtual int SavedDamage() const = 0;
    // Records the object as destroyed without a break (its saved damage left it no health).
    virtual void RecordDestroyed() = 0;
};

}  // namespace vexa
