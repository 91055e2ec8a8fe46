#include "OeParameters.h"

// Weak, so that the OE dispatch may bring the same record along.
__attribute__((weak)) Para m_par;
