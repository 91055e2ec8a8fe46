#pragma once
// Writes to the cards have no reply: a save whose writes all went out may
// still have reached no card when the sender went silent during it. After
// such writes one status query per sender written to tells which.
#include <cstdint>

#include "DevlogicExport.h"

// Sender index `sender`, or every online sender for -1. RC_OK when each
// answers (or the set offers no such query); RC_SAVE_UNCONFIRMED when one
// does not, with its index in `silent` (when given).
DEVLOGIC_EXPORT uint32_t ConfirmSendersAnswer(int sender, int* silent);
