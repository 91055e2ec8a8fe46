#pragma once
// Work that makes the user wait, run on a worker thread beside a progress
// dialog while the GUI thread keeps painting and running its timers (user
// input waits, as under the modal bar); the automatic detection waits
// meanwhile. Each percentage the work reports reaches the bar on the GUI
// thread, in order, and is dropped once the bar is gone. Without a bar, or
// off the GUI thread, the work runs in place. Answers the work's answer.
#include <functional>

#include "FenxDataExport.h"

class CCustomProgressbar;

FENXDATA_EXPORT bool RunBesideBar(CCustomProgressbar* bar,
                                  const std::function<bool(const std::function<void(int)>&)>& work);
