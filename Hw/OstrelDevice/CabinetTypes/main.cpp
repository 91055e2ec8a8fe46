// fenx-cabinet-types FOLDER: writes the cabinet types that ship with the
// program into FOLDER (the build's bin/CabinetTypes), from where the
// first-start script installs them into the user's type library.
#include <cstdio>
#include <string>

#include "CabinetTypeLibrary.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::string failed;
    const uint32_t rc = CCabinetTypeLibrary::WriteAll(argv[1], &failed);
    if (rc != 0) {
        std::fprintf(stderr, "%s: could not write %s (0x%08X)\n", argv[0], failed.c_str(),
                     unsigned(rc));
        return 1;
    }
    return 0;
}
