#pragma once
// Decoding of a loaded parameter image into the library's settings: one
// dispatcher and a decoder per chip and layout version.
#include "ChipsmithExport.h"

extern "C" {
CHIPSMITH_EXPORT int ExplainData();
CHIPSMITH_EXPORT int ExplainData9961();
CHIPSMITH_EXPORT int ExplainData9961_v6();
CHIPSMITH_EXPORT int ExplainData9931();
CHIPSMITH_EXPORT int ExplainData9935();
CHIPSMITH_EXPORT int ExplainData9935_v7();
CHIPSMITH_EXPORT int ExplainData9935_v9();
CHIPSMITH_EXPORT int ExplainData9935B();
CHIPSMITH_EXPORT int ExplainData9936();
CHIPSMITH_EXPORT int ExplainData9929();
CHIPSMITH_EXPORT int ExplainData9929_v3();
CHIPSMITH_EXPORT int ExplainData9929_v4();
CHIPSMITH_EXPORT int ExplainData9929_v8();
CHIPSMITH_EXPORT int ExplainData9930();
CHIPSMITH_EXPORT int ExplainData9930_v5();
CHIPSMITH_EXPORT int ExplainData9917();
CHIPSMITH_EXPORT int ExplainData9919();
CHIPSMITH_EXPORT int ExplainData9918();
CHIPSMITH_EXPORT int ExplainData9832();
// Low-bit count of the 9935 scan modes for the scan count: 10, 11 or 12.
CHIPSMITH_EXPORT int Set9935Table();
}
