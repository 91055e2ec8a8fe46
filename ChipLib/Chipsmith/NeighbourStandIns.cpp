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
STAND_IN int GetGenParamToBuf6619(unsigned char*, int) {
    return Unavailable();
}

// The 16-to-16 frame of the 9929 family: empty tables, and file entries that
// write nothing.
#if !__has_include("Frame16t16.h")
STAND_IN extern const testdataoff testdatainfo[6] = {};
STAND_IN new16t16tmp new16t16tmpmem_2;
STAND_IN double m_dInputR[256], m_dInputG[256], m_dInputB[256];
STAND_IN int32_t t_16t16[100000];
STAND_IN double t_tbl_16t16_delta[100000];
STAND_IN int calc_sc9919_16t16_3lv_file_v1(const testdataoff*, int, double*, double*, double*,
                                           uint16_t*, uint16_t*, uint16_t*) {
    return -1;
}
STAND_IN int calc_16t16_file_Nuvalo_9919_v1(const testdataoff*, int, double*, double*, double*,
                                            const int32_t*, uint16_t*, uint16_t*, uint16_t*,
                                            const int32_t*, int) {
    return -1;
}
#endif

// The weighted OE table of the 9918 family: the record stays as the caller
// prepared it, and the gray-code tables are left as they are.
#if !__has_include("WeightedOe9918.h")
STAND_IN Para m_par;
STAND_IN void countNum(Para*) {}
STAND_IN int GetOETable(Para*) {
    return 0;
}
STAND_IN int DealOE(Para*) {
    return 0;
}
STAND_IN int ComputeWeight(Para*, int) {
    return 0;
}
STAND_IN int calc_gray_code_tbl_v4_mem(const double*, int, unsigned int*, unsigned short*,
                                       unsigned char*) {
    return 0;
}
#endif
