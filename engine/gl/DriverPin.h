// Keeps the graphics drivers a context loaded in memory to the end of the process: closing a context or a display
// would unload them, and the leak checker of the sanitised builds could then no longer name (and pass over) what
// they keep for good.
#pragma once

namespace engine {

class DriverPin {
public:
    // Pins every library loaded so far; cheap to call again.
    static void PinLoadedLibraries();
};

}  // namespace engine
