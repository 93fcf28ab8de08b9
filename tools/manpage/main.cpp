// Writes the manual page (hollowmere.6) to the file named on its command line, for the install.
#include <fstream>
#include <iostream>

#include "app/ManPage.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: hollowmere_manpage FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << hm::manPage();
    out.close();
    if (!out) {
        std::cerr << "hollowmere_manpage: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
