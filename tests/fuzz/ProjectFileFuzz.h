#pragma once
// Shared body of the project-file targets: a fresh data library per input,
// the input written as the file, opened the way the program opens it.
#include <QString>

#include "FenxData.h"
#include "QtFuzzSupport.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

namespace fenxfuzz {

// Starts the data library with one sender selected, as the program has it
// when a layout file is imported.
inline void FreshProject() {
    Application();
    QuarvelindData_Release();
    QuarvelindData_Init();
    CSender* s = new CSender;
    GetProjectData()->AddSender(s);
    GetProjectData()->SetCurrentSender(0);
}

// Records the senders 0, 1 and 5 (which the project lacks) as prepared for a
// parameter file import.
inline void PrepareParamImport(bool byAddress) {
    SImpExpPrepareInfo info;
    info.bSpecifyIP = byAddress;
    info.onlineIndex = {0, 1, 5};
    GetRuntimeData()->SetImpExpPrepareInfo(info);
}

}  // namespace fenxfuzz
