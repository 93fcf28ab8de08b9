#include <iostream>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/CommandLine.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Each thread that allocates (the picture decoders, the scene parsers, SDL's and the sound's) would
    // get a malloc arena of its own, and the memory freed in it stays with the process; two are plenty
    // for threads that mostly take turns.
    mallopt(M_ARENA_MAX, 2);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    return hm::runCommandLine(args, std::cout, std::cerr);
}
