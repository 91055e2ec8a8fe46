// Weak stand-ins for the services of NeighbourServices.h that are not built
// into the library yet. Each changes nothing and answers 1 (the setting is
// not available), or 5 with nothing loaded; the black level answers 0. A real
// definition anywhere in the library replaces the stand-in at link time.
#include "NeighbourServices.h"
#include "configDLL6619.h"

#define STAND_IN __attribute__((weak))

namespace {

int Unavailable() {
    return bLoad == 1 ? 1 : 5;
}

}  // namespace

STAND_IN int calcBlack() {
    return 0;
}
STAND_IN int GetOEArray(int, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*) {
    return Unavailable();
}
// No OE calculation has left a table: the utilisation sums nothing.
STAND_IN const int32_t* UtilisationOeTable(int* entries) {
    if (entries != nullptr) *entries = 0;
    return nullptr;
}
STAND_IN int Get9931AlignMaxGray() {
    return 65535;
}
STAND_IN int Get9930New16t16MaxGray(int) {
    return 65535;
}
