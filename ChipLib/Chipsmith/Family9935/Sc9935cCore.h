#pragma once
// The parameterised 9935C table routine its variants share inside the library.
#include "NumberFormats.h"
#include "sc9935c.h"

enum class Sc9935cTable { X4, X2, X1, Delta, DeltaX2L3 };

// kSc9935Ok when a table can be built from the record's inputs.
CHIPSMITH_LOCAL int Sc9935cCheckTable(const CalcOePara9935c* p);
CHIPSMITH_LOCAL int Sc9935cOeTable(Sc9935cTable kind, CalcOePara9935c* p);

// The subfield count of the mode-0 table, or kSc9935Refused for arguments it
// is not built for (K below 2 or not below the count, no unit, 1..64 lines).
CHIPSMITH_LOCAL int Sc9935cMode0Check(int nmax, int lines, int total, int k, int unit, int* n);
