#pragma once
// Gray-code tables: a grey level becomes a 16-bit pulse-enable code through a
// high, a middle and a low table built from the sixteen pulse widths. Weight
// i belongs to code bit 15 - i; weights of 0 or less are never used.
#include "ChipsmithExport.h"

extern "C" {
// Greedy code of the value over all sixteen weights.
CHIPSMITH_EXPORT int clac_code_by_oe_real_val(const double* weights, double value);
// Greedy code over weights first .. end - 1 (held within 0 .. 16); what is
// left of the value goes to remainder when given.
CHIPSMITH_EXPORT int clac_code_by_oe_real_val_by_bits(const double* weights, double value,
                                                      int first, int end, double* remainder);
// Code of the sum over weights first .. end - 1 nearest to the value, bit
// end - 1 - j for weight j; the smaller code wins a tie. residual receives
// the value minus that sum.
CHIPSMITH_EXPORT int clac_code_by_oe_real_val_by_bits_2plusline_v1(const double* weights,
                                                                   double value, int first, int end,
                                                                   double* residual);
// Sum of the weights whose bits the code sets.
CHIPSMITH_EXPORT double calc_real_val_by_code(const double* weights, int code);
// Tables of a 16-bit input over the range (65535 in full): 128 high, 256
// middle and 512 low entries. Always 0; with no positive weight or a range
// below 1 every entry is 0.
CHIPSMITH_EXPORT int calc_gray_code_tbl_v4_mem(const double* weights, int range, unsigned int* high,
                                               unsigned short* middle, unsigned char* low);
// The same for a 14-bit input (range 16383): 128 high, 128 middle and 256
// low entries; the low bytes keep bits 0 to 7 of their 9-bit codes.
CHIPSMITH_EXPORT int calc_gray_code_tbl_v4_14_16_mem(const double* weights, unsigned int* high,
                                                     unsigned short* middle, unsigned char* low);
}
