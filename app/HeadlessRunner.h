// Runs the game headless on a virtual clock: boot, scene 0, status lines, and an orderly end with a flush.
#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace vexa {

class HeadlessRunner {
public:
    HeadlessRunner(CommandLine options, std::ostream& out, std::ostream& err);
    // The process exit code: 0 after an orderly end, 1 for bad content or a failed save.
    int Run();

    static constexpr double kFrameSeconds = 1.0 / 60.0;

private:
    bool Prepare();
    void Loop();
    int Finish();

    CommandLine options_;
    std::ostream& out_;
    std::ostream& err_;
    std::string failure_;
    long frames_ = 0;
};

}  // namespace vexa
