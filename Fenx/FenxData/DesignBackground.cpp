#include "DesignBackground.h"
