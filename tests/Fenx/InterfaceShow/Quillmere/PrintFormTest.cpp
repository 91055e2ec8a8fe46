#include "QuillmereFixture.h"
