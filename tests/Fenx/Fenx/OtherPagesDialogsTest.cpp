#include "WholeProgram.h"

namespace {

using namespace wholeprogram;

}  // namespace
