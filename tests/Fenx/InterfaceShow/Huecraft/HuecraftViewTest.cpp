#include "HuecraftFixture.h"
