#include "ProjectManagement.h"
