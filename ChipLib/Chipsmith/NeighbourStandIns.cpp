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
STAND_IN int GetError(int, double*, double*, double*, double*) {
    return Unavailable();
}
STAND_IN int SetError(int, int, double, double, double, double) {
    return Unavailable();
}
STAND_IN int SetOELoLevel(int) {
    return Unavailable();
}
STAND_IN int SetOEHiLevel(int) {
    return Unavailable();
}
STAND_IN int GetGammaMax6619(int*) {
    return Unavailable();
}
STAND_IN int GetOEArray(int, Deconstrct*, int*, uint32_t*, uint16_t*, unsigned char*) {
    return Unavailable();
}

// The 16t16 data of the 9929 family: the layouts of the test data, empty work
// records and routines that change nothing.
#define STAND_IN_DATA __attribute__((weak))
STAND_IN_DATA testdataoff testdatainfo[6] = {
    {8, 128, 9, 41, 4, 27, 170}, {7, 64, 10, 41, 4, 26, 106}, {6, 32, 11, 41, 4, 25, 74},
    {5, 16, 12, 41, 4, 24, 58},  {4, 8, 13, 41, 4, 23, 50},   {0, 0, 0, 0, 0, 0, 0}};
STAND_IN_DATA new16t16tmp new16t16tmpmem;
STAND_IN_DATA new16t16tmp new16t16tmpmem_2;
STAND_IN_DATA int32_t t_16t16[100000];
STAND_IN_DATA double t_tbl_16t16_delta[100000];
STAND_IN_DATA double m_dInputR[256], m_dInputG[256], m_dInputB[256];
STAND_IN void sc9929settestgamma(ntmodext*, double) {}
STAND_IN void sc9929settestgammajian(ntmodext*, double) {}
STAND_IN void sc9929settestgammajianNuvalo(ntmodext*, double) {}
STAND_IN int calc_9929_gamma_code_by_delta(ntmodext*, int, int, int, double, double, double, double,
                                           int, int, double, int, int, int32_t*, int32_t*, double*,
                                           int32_t*) {
    return -1;
}
STAND_IN int calc_9929_gamma_code_by_delta_jian(ntmodext*, int, int, int, double, double, double,
                                                double, int, int, double, int, int, int32_t*,
                                                int32_t*, double*, int32_t*) {
    return -1;
}
STAND_IN int calc_16T16_9929_float(ntmodext*, new16t16tmp*, int, int, int, double, double, double,
                                   double, int32_t*, double*, int, int32_t*) {
    return -1;
}
STAND_IN void sc9929dealtestdata(ntmodext*, testdataoff*, double*, int, double) {}
STAND_IN void sc9929dealtestdatajian(ntmodext*, testdataoff*, double*, int, double) {}
STAND_IN void sc9929dealtestdatajianNuvalo(ntmodext*, testdataoff*, double*, int, double) {}
STAND_IN int calc_16t16_file_v4(testdataoff*, int, double*, double*, double*, int32_t*, double,
                                double, double, uint16_t*, uint16_t*, uint16_t*, uint16_t*,
                                int32_t*, int) {
    return -1;
}
STAND_IN int calc_16t16_3lv_file_v1(testdataoff*, int, double*, double*, double*, int32_t*,
                                    uint16_t*, uint16_t*, uint16_t*, int32_t*, int) {
    return -1;
}
STAND_IN int calc_16t16_file_Nuvalo_v1(testdataoff*, int, double*, double*, double*, int32_t*,
                                       uint16_t*, uint16_t*, uint16_t*, int32_t*, int) {
    return -1;
}
STAND_IN void calc_gamma_code_by_16t16dm_old_jian(new16t16tmp*, int, int, int, double) {}
