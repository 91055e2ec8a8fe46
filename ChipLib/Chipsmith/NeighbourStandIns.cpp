// Weak stand-ins for the services of NeighbourServices.h that are not built
// into the library yet. Each changes nothing; the black level answers 0. A real
// definition anywhere in the library replaces the stand-in at link time.
#include "NeighbourServices.h"
#include "configDLL6619.h"

#define STAND_IN __attribute__((weak))

STAND_IN int calcBlack() {
    return 0;
}
// The per-chip calculators of the 9931 and 9935 chips: no table is built.
STAND_IN void oe_16t16_calc_for_9931(int) {}
STAND_IN void oe_16t16_calc_for_9935(int, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*) {}
STAND_IN void oe_16t16_calc_for_9935v9(int, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*) {}
STAND_IN void oe_16t16_calc_for_9935b(int, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*,
                                      modeparaforsc9935b*) {}
STAND_IN void oe_16t16_calc_for_9935b_ma_x2(int, OeSlot*, int*, uint32_t*, uint16_t*,
                                            unsigned char*, modeparaforsc9935b*) {}
STAND_IN void oe_16t16_calc_for_9935b_ma_x4(int, OeSlot*, int*, uint32_t*, uint16_t*,
                                            unsigned char*, modeparaforsc9935b*) {}
STAND_IN void oe_16t16_calc_for_9935C_mode_0(int, OeSlot*, int*, uint32_t*, uint16_t*,
                                             unsigned char*, modeparaforsc9935b*) {}
STAND_IN void oe_16t16_calc_for_9935c_x2(int, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*,
                                         modeparaforsc9935b*) {}
STAND_IN void oe_16t16_calc_for_9935c_x4(int, OeSlot*, int*, uint32_t*, uint16_t*, unsigned char*,
                                         modeparaforsc9935b*) {}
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
