// Server-side unix time derived from one fetch and the real time since; fetched again only while invalid.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/IServerTimeSource.h"

namespace vexa {

class ServerTime {
public:
    static std::int64_t Now();
    static bool IsValid();

    // Where the time comes from (the publishing layer installs its call); without one every fetch fails (-1).
    static void SetSource(std::shared_ptr<IServerTimeSource> source);
    static void ResetForTests();

private:
    static void EnsureFetched();
    static void Fetch();
};

}  // namespace vexa
