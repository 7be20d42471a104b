// vexa: the game, headless on a virtual clock.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/RecordDump.h"
#include "app/RecordLoad.h"

// Reads the command line and picks one job, whose result becomes the exit code. Help comes first,
// then the dump, then the load; the game runs only when none of them is asked for. Bad options
// print the usage and give 2.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = vexa::CommandLine::Parse(args);
    if (!options) {
        std::cerr << "vexa: " << options.error().message << "\n" << vexa::CommandLine::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << vexa::CommandLine::Usage();
        return 0;
    }
    if (options->dumpRecords) return vexa::RecordDump::Run(*options, std::cout, std::cerr);
    if (options->loadRecords) return vexa::RecordLoad::Run(*options, std::cout, std::cerr);
    return vexa::HeadlessRunner(*options, std::cout, std::cerr).Run();
}
