#pragma once
// The cabinet types that ship with the program: a few common modules, each
// a receiving-card parameter file written by the card model's own writer,
// so that a new user can place a type and send its parameters without a
// file from elsewhere.
#include <cstdint>
#include <string>
#include <vector>

class CHWParamRcvGeneral;

class CCabinetTypeLibrary {
public:
    struct SType {
        const char* name;  // file base name, the type's name in the library
        uint16_t chipType;
        uint16_t moduleWidth;
        uint16_t moduleHeight;
        uint8_t scan;    // the module drives one row in `scan`
        uint16_t width;  // cabinet, pixels
        uint16_t height;
        float pitch;  // millimetres between pixels
    };
    static const std::vector<SType>& Types();
    // Sets the type's values on a configuration.
    static void Apply(const SType& type, CHWParamRcvGeneral& general);
    // Writes each type as "<name>.rcvp" into the folder, made when missing.
    // RC_OK, or the code of the first file that could not be written (its
    // path in `failed`).
    static uint32_t WriteAll(const std::string& folder, std::string* failed);
};
