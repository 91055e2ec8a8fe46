#include "ProjectUndoRedo.h"
