// Weak stand-ins for the services of NeighbourServices.h that are not built
// into the library yet. Each changes nothing. A real
// definition anywhere in the library replaces the stand-in at link time.
#include "NeighbourServices.h"
#include "configDLL6619.h"

#define STAND_IN __attribute__((weak))

// No OE calculation has left a table: the utilisation sums nothing.
STAND_IN const int32_t* UtilisationOeTable(int* entries) {
    if (entries != nullptr) *entries = 0;
    return nullptr;
}
STAND_IN int Get9930New16t16MaxGray(int) {
    return 65535;
}
