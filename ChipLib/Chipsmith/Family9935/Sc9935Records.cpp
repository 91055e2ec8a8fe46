// The single records of the 9935-family calculations, zeroed at load.
#include "Sc9935Records.h"

sc9935_oecalc_blk m_sc9935oeclacblk = {};
sc9935_16t16 data_9935_16t16 = {};
modeparaforsc9935b sc9935bmodep = {};
