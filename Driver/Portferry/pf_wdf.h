/* The one header the driver body includes: the driver kit on Windows, our
 * stand-in everywhere else (and on Windows when PF_FAKE_WDF is defined, so
 * the stand-in build can be checked with a Windows cross compiler). */
#ifndef PF_WDF_H
#define PF_WDF_H

#if defined(_WIN32) && !defined(PF_FAKE_WDF)
#include <ntddk.h>
#include <wdf.h>
#include <usb.h>
#include <usbdlib.h>
#include <wdfusb.h>
/* No trace build yet: the trace calls vanish until the WPP step is added. */
#define WPP_INIT_TRACING(driverObject, registryPath) ((void)(driverObject), (void)(registryPath))
#define WPP_CLEANUP(driverObject) ((void)(driverObject))
#define TraceEvents(...) ((void)0)
#else
#include "fakewdf.h"
#endif

#endif
