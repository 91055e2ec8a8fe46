/* Scripted stand-in for the framework: one driver, one device, the pipes a
 * test configures, and a record of everything the driver hands over. */
#include "fakewdf.h"

#include <stdio.h>
#include <stdlib.h>

struct _DRIVER_OBJECT {
    int unused;
};
struct WDFDRIVER__ {
    int unused;
};
struct WDFDEVICE_INIT__ {
    int unused;
};
struct WDFDEVICE__ {
    void* context;
    PCWDF_OBJECT_CONTEXT_TYPE_INFO contextType;
};
struct WDFQUEUE__ {
    int unused;
};
struct WDFUSBDEVICE__ {
    int unused;
};
struct WDFUSBINTERFACE__ {
    int unused;
};
struct WDFUSBPIPE__ {
    int unused;
};
struct WDFIOTARGET__ {
    int unused;
};
struct WDFMEMORY__ {
    int unused;
};
struct WDFREQUEST__ {
    FAKEWDF_REQUEST_RECORD record;
    NTSTATUS status;
    struct WDFMEMORY__ output;
    struct WDFMEMORY__ input;
};

#define MAX_FAILURES 16

static struct _DRIVER_OBJECT driverObject;
static struct WDFDRIVER__ driver;
static struct WDFDEVICE_INIT__ deviceInit;
static struct WDFDEVICE__ device;
static struct WDFQUEUE__ queue;
static struct WDFUSBDEVICE__ usbDevice;
/* What a failed creation may leave in its out-parameter: no USB device. */
static struct WDFUSBDEVICE__ staleUsbDevice;
static struct WDFUSBINTERFACE__ usbInterface;
static struct WDFUSBPIPE__ pipes[FAKEWDF_MAX_PIPES];
static struct WDFIOTARGET__ pipeTargets[FAKEWDF_MAX_PIPES];
static struct WDFREQUEST__ requests[FAKEWDF_MAX_REQUESTS];
static int requestCount;

static FAKEWDF_STATE state;
static FAKEWDF_PIPE_SCRIPT pipeScript[FAKEWDF_MAX_PIPES];
static int pipeCount;
static int noInterface;

static struct {
    const char* function;
    NTSTATUS status;
} failures[MAX_FAILURES];
static int failureCount;

static const char* calls[FAKEWDF_MAX_CALLS];
static int callCount;

static FAKEWDF_COMPLETION completions[FAKEWDF_MAX_COMPLETIONS];
static int completionCount;

/* A misuse of the stand-in is a broken test, not a result to check. */
static void fatal(const char* what) {
    fprintf(stderr, "fakewdf: %s\n", what);
    abort();
}

static void logCall(const char* function) {
    if (callCount < FAKEWDF_MAX_CALLS) calls[callCount++] = function;
}

static NTSTATUS failureFor(const char* function) {
    int i;
    for (i = 0; i < failureCount; i++) {
        if (strcmp(failures[i].function, function) == 0) return failures[i].status;
    }
    return STATUS_SUCCESS;
}

static struct WDFREQUEST__* checkedRequest(WDFREQUEST request) {
    if (request < &requests[0] || request >= &requests[requestCount]) fatal("unknown request");
    return request;
}

static int pipeIndex(WDFUSBPIPE pipe) {
    if (pipe < &pipes[0] || pipe >= &pipes[FAKEWDF_MAX_PIPES]) fatal("unknown pipe");
    return (int)(pipe - &pipes[0]);
}

void fakewdf_reset(void) {
    free(device.context);
    memset(&device, 0, sizeof(device));
    memset(requests, 0, sizeof(requests));
    requestCount = 0;
    memset(&state, 0, sizeof(state));
    memset(pipeScript, 0, sizeof(pipeScript));
    pipeCount = 0;
    noInterface = 0;
    failureCount = 0;
    callCount = 0;
    completionCount = 0;
}

const FAKEWDF_STATE* fakewdf_state(void) {
    return &state;
}

void fakewdf_set_pipes(const FAKEWDF_PIPE_SCRIPT* script, int count) {
    if (count < 0 || count > FAKEWDF_MAX_PIPES) fatal("pipe count out of range");
    memset(pipeScript, 0, sizeof(pipeScript));
    if (count > 0) memcpy(pipeScript, script, (size_t)count * sizeof(*script));
    pipeCount = count;
}

void fakewdf_set_no_interface(int value) {
    noInterface = value;
}

void fakewdf_fail(const char* function, NTSTATUS status) {
    if (failureCount == MAX_FAILURES) fatal("too many failures");
    failures[failureCount].function = function;
    failures[failureCount].status = status;
    failureCount++;
}

void fakewdf_clear_failures(void) {
    failureCount = 0;
}

int fakewdf_call_count(const char* function) {
    int i, n = 0;
    for (i = 0; i < callCount; i++) {
        if (strcmp(calls[i], function) == 0) n++;
    }
    return n;
}

int fakewdf_calls(void) {
    return callCount;
}
const char* fakewdf_call(int index) {
    return (index >= 0 && index < callCount) ? calls[index] : "";
}

PDRIVER_OBJECT fakewdf_driver_object(void) {
    return &driverObject;
}
WDFDRIVER fakewdf_driver(void) {
    return &driver;
}
PWDFDEVICE_INIT fakewdf_device_init(void) {
    return &deviceInit;
}
WDFDEVICE fakewdf_device(void) {
    return &device;
}
WDFQUEUE fakewdf_queue(void) {
    return &queue;
}
WDFUSBPIPE fakewdf_pipe(int index) {
    return &pipes[index];
}
WDFIOTARGET fakewdf_pipe_target(int index) {
    return &pipeTargets[index];
}

WDFREQUEST fakewdf_new_request(void) {
    if (requestCount == FAKEWDF_MAX_REQUESTS) fatal("too many requests");
    return &requests[requestCount++];
}

const FAKEWDF_REQUEST_RECORD* fakewdf_request(WDFREQUEST request) {
    return &checkedRequest(request)->record;
}

WDFMEMORY fakewdf_output_memory(WDFREQUEST request) {
    return &checkedRequest(request)->output;
}
WDFMEMORY fakewdf_input_memory(WDFREQUEST request) {
    return &checkedRequest(request)->input;
}

void fakewdf_fire_completion(WDFREQUEST request, NTSTATUS status, ULONG length) {
    struct WDFREQUEST__* r = checkedRequest(request);
    WDF_REQUEST_COMPLETION_PARAMS params;
    WDF_USB_REQUEST_COMPLETION_PARAMS usb;

    if (!r->record.Sent || r->record.Routine == NULL) fatal("completion of a request not sent");
    memset(&params, 0, sizeof(params));
    memset(&usb, 0, sizeof(usb));
    params.Size = sizeof(params);
    params.Type = WdfRequestTypeUsb;
    params.IoStatus.Status = status;
    params.IoStatus.Information = length;
    params.Parameters.Usb.Completion = &usb;
    usb.UsbdStatus = NT_SUCCESS(status) ? 0 : (USBD_STATUS)0xC0000030L;
    if (r->record.Format == FakewdfFormattedRead) {
        usb.Type = WdfUsbRequestTypePipeRead;
        usb.Parameters.PipeRead.Buffer = r->record.FormattedMemory;
        usb.Parameters.PipeRead.Length = length;
    } else if (r->record.Format == FakewdfFormattedWrite) {
        usb.Type = WdfUsbRequestTypePipeWrite;
        usb.Parameters.PipeWrite.Buffer = r->record.FormattedMemory;
        usb.Parameters.PipeWrite.Length = length;
    }
    r->record.Routine(request, r->record.SentTarget, &params, r->record.RoutineContext);
}

int fakewdf_completions(void) {
    return completionCount;
}
const FAKEWDF_COMPLETION* fakewdf_completion(int index) {
    return (index >= 0 && index < completionCount) ? &completions[index] : NULL;
}

/* ---- Framework functions. ---- */

PVOID WdfObjectGetTypedContextWorker(WDFOBJECT Handle, PCWDF_OBJECT_CONTEXT_TYPE_INFO TypeInfo) {
    logCall("WdfObjectGetTypedContextWorker");
    if (Handle != (WDFOBJECT)&device || device.context == NULL) fatal("context of unknown object");
    if (TypeInfo != device.contextType) fatal("context asked with another type");
    return device.context;
}

NTSTATUS WdfDriverCreate(PDRIVER_OBJECT DriverObject, PCUNICODE_STRING RegistryPath,
                         PWDF_OBJECT_ATTRIBUTES DriverAttributes, PWDF_DRIVER_CONFIG DriverConfig,
                         WDFDRIVER* Driver) {
    NTSTATUS status = failureFor("WdfDriverCreate");
    logCall("WdfDriverCreate");
    state.DriverObject = DriverObject;
    state.RegistryPath = RegistryPath;
    state.DriverAttributesGiven = DriverAttributes != NULL;
    if (DriverAttributes != NULL) state.DriverAttributes = *DriverAttributes;
    state.DriverConfig = *DriverConfig;
    if (!NT_SUCCESS(status)) return status;
    state.DriverCreated = 1;
    if (Driver != NULL) *Driver = &driver;
    return STATUS_SUCCESS;
}

PDRIVER_OBJECT WdfDriverWdmGetDriverObject(WDFDRIVER Driver) {
    logCall("WdfDriverWdmGetDriverObject");
    if (Driver != &driver) fatal("unknown driver");
    return &driverObject;
}

VOID WdfDeviceInitSetPnpPowerEventCallbacks(PWDFDEVICE_INIT DeviceInit,
                                            PWDF_PNPPOWER_EVENT_CALLBACKS PnpPowerEventCallbacks) {
    logCall("WdfDeviceInitSetPnpPowerEventCallbacks");
    if (DeviceInit != &deviceInit) fatal("unknown device init");
    state.PnpCallbacks = *PnpPowerEventCallbacks;
    state.PnpCallbacksSet = 1;
}

NTSTATUS WdfDeviceCreate(PWDFDEVICE_INIT* DeviceInit, PWDF_OBJECT_ATTRIBUTES DeviceAttributes,
                         WDFDEVICE* Device) {
    NTSTATUS status = failureFor("WdfDeviceCreate");
    logCall("WdfDeviceCreate");
    if (*DeviceInit != &deviceInit) fatal("unknown device init");
    state.DeviceAttributesGiven = DeviceAttributes != NULL;
    if (DeviceAttributes != NULL) state.DeviceAttributes = *DeviceAttributes;
    if (!NT_SUCCESS(status)) return status;
    if (DeviceAttributes != NULL && DeviceAttributes->ContextTypeInfo != NULL) {
        PCWDF_OBJECT_CONTEXT_TYPE_INFO type = DeviceAttributes->ContextTypeInfo;
        free(device.context);
        device.context = calloc(1, type->ContextSize);
        device.contextType = type;
        snprintf(state.ContextTypeName, sizeof(state.ContextTypeName), "%s", type->ContextName);
        state.ContextSize = type->ContextSize;
    }
    *DeviceInit = NULL; /* the framework takes the init structure */
    *Device = &device;
    return STATUS_SUCCESS;
}

NTSTATUS WdfDeviceCreateDeviceInterface(WDFDEVICE Device, const GUID* InterfaceClassGUID,
                                        PCUNICODE_STRING ReferenceString) {
    NTSTATUS status = failureFor("WdfDeviceCreateDeviceInterface");
    logCall("WdfDeviceCreateDeviceInterface");
    if (Device != &device) fatal("unknown device");
    if (!NT_SUCCESS(status)) return status;
    state.InterfaceCreated = 1;
    state.InterfaceGuid = *InterfaceClassGUID;
    state.InterfaceReferenceGiven = ReferenceString != NULL;
    return STATUS_SUCCESS;
}

NTSTATUS WdfIoQueueCreate(WDFDEVICE Device, PWDF_IO_QUEUE_CONFIG Config,
                          PWDF_OBJECT_ATTRIBUTES QueueAttributes, WDFQUEUE* Queue) {
    NTSTATUS status = failureFor("WdfIoQueueCreate");
    logCall("WdfIoQueueCreate");
    if (Device != &device) fatal("unknown device");
    if (!NT_SUCCESS(status)) return status;
    state.QueueCreated = 1;
    state.QueueConfig = *Config;
    state.QueueAttributesGiven = QueueAttributes != NULL;
    state.QueueHandleAsked = Queue != NULL;
    if (Queue != NULL) *Queue = &queue;
    return STATUS_SUCCESS;
}

WDFDEVICE WdfIoQueueGetDevice(WDFQUEUE Queue) {
    logCall("WdfIoQueueGetDevice");
    if (Queue != &queue) fatal("unknown queue");
    return &device;
}

NTSTATUS WdfUsbTargetDeviceCreate(WDFDEVICE Device, PWDF_OBJECT_ATTRIBUTES Attributes,
                                  WDFUSBDEVICE* UsbDevice) {
    NTSTATUS status = failureFor("WdfUsbTargetDeviceCreate");
    logCall("WdfUsbTargetDeviceCreate");
    if (Device != &device) fatal("unknown device");
    state.UsbAttributesGiven = Attributes != NULL;
    if (!NT_SUCCESS(status)) {
        /* The framework promises nothing of the handle when it fails. */
        *UsbDevice = &staleUsbDevice;
        return status;
    }
    *UsbDevice = &usbDevice;
    return STATUS_SUCCESS;
}

NTSTATUS WdfUsbTargetDeviceSelectConfig(WDFUSBDEVICE UsbDevice,
                                        PWDF_OBJECT_ATTRIBUTES PipeAttributes,
                                        PWDF_USB_DEVICE_SELECT_CONFIG_PARAMS Params) {
    NTSTATUS status = failureFor("WdfUsbTargetDeviceSelectConfig");
    logCall("WdfUsbTargetDeviceSelectConfig");
    if (UsbDevice != &usbDevice) fatal("unknown USB device");
    state.SelectAttributesGiven = PipeAttributes != NULL;
    state.SelectType = Params->Type;
    if (!NT_SUCCESS(status)) return status;
    if (Params->Type != WdfUsbTargetDeviceSelectConfigTypeSingleInterface) {
        return STATUS_INVALID_DEVICE_REQUEST;
    }
    Params->Types.SingleInterface.ConfiguredUsbInterface = noInterface ? NULL : &usbInterface;
    Params->Types.SingleInterface.NumberConfiguredPipes = noInterface ? 0 : (UCHAR)pipeCount;
    return STATUS_SUCCESS;
}

BYTE WdfUsbInterfaceGetNumConfiguredPipes(WDFUSBINTERFACE UsbInterface) {
    logCall("WdfUsbInterfaceGetNumConfiguredPipes");
    if (UsbInterface != &usbInterface) fatal("unknown interface");
    return (BYTE)pipeCount;
}

WDFUSBPIPE WdfUsbInterfaceGetConfiguredPipe(WDFUSBINTERFACE UsbInterface, UCHAR PipeIndex,
                                            PWDF_USB_PIPE_INFORMATION PipeInfo) {
    logCall("WdfUsbInterfaceGetConfiguredPipe");
    if (UsbInterface != &usbInterface) fatal("unknown interface");
    if (PipeIndex >= pipeCount || pipeScript[PipeIndex].Absent) return NULL;
    if (PipeInfo != NULL) {
        if (PipeInfo->Size != sizeof(*PipeInfo)) fatal("pipe information not initialised");
        PipeInfo->MaximumPacketSize = 512;
        PipeInfo->EndpointAddress = pipeScript[PipeIndex].EndpointAddress;
        PipeInfo->PipeType = pipeScript[PipeIndex].Type;
        PipeInfo->MaximumTransferSize = 0x10000;
    }
    return &pipes[PipeIndex];
}

VOID WdfUsbTargetPipeSetNoMaximumPacketSizeCheck(WDFUSBPIPE Pipe) {
    logCall("WdfUsbTargetPipeSetNoMaximumPacketSizeCheck");
    state.NoMaxPacketCheck[pipeIndex(Pipe)]++;
}

WDFIOTARGET WdfUsbTargetPipeGetIoTarget(WDFUSBPIPE Pipe) {
    logCall("WdfUsbTargetPipeGetIoTarget");
    return &pipeTargets[pipeIndex(Pipe)];
}

static NTSTATUS retrieve(const char* function, WDFREQUEST Request, WDFMEMORY* Memory,
                         WDFMEMORY which) {
    NTSTATUS status = failureFor(function);
    logCall(function);
    checkedRequest(Request);
    if (!NT_SUCCESS(status)) return status;
    *Memory = which;
    return STATUS_SUCCESS;
}

NTSTATUS WdfRequestRetrieveOutputMemory(WDFREQUEST Request, WDFMEMORY* Memory) {
    return retrieve("WdfRequestRetrieveOutputMemory", Request, Memory,
                    &checkedRequest(Request)->output);
}

NTSTATUS WdfRequestRetrieveInputMemory(WDFREQUEST Request, WDFMEMORY* Memory) {
    return retrieve("WdfRequestRetrieveInputMemory", Request, Memory,
                    &checkedRequest(Request)->input);
}

static NTSTATUS format(const char* function, FAKEWDF_FORMAT kind, WDFUSBPIPE Pipe,
                       WDFREQUEST Request, WDFMEMORY Memory, PWDFMEMORY_OFFSET Offset) {
    NTSTATUS status = failureFor(function);
    FAKEWDF_REQUEST_RECORD* r = &checkedRequest(Request)->record;
    UCHAR endpoint;
    logCall(function);
    endpoint = pipeScript[pipeIndex(Pipe)].EndpointAddress;
    if (!NT_SUCCESS(status)) return status;
    /* As the framework does: a transfer against the pipe's direction is
     * refused, the request left unformatted. */
    if ((kind == FakewdfFormattedRead && !USB_ENDPOINT_DIRECTION_IN(endpoint)) ||
        (kind == FakewdfFormattedWrite && !USB_ENDPOINT_DIRECTION_OUT(endpoint))) {
        return STATUS_INVALID_DEVICE_REQUEST;
    }
    r->Format = kind;
    r->FormattedPipe = Pipe;
    r->FormattedMemory = Memory;
    r->FormattedWithOffset = Offset != NULL;
    return STATUS_SUCCESS;
}

NTSTATUS WdfUsbTargetPipeFormatRequestForRead(WDFUSBPIPE Pipe, WDFREQUEST Request,
                                              WDFMEMORY ReadMemory, PWDFMEMORY_OFFSET ReadOffset) {
    return format("WdfUsbTargetPipeFormatRequestForRead", FakewdfFormattedRead, Pipe, Request,
                  ReadMemory, ReadOffset);
}

NTSTATUS WdfUsbTargetPipeFormatRequestForWrite(WDFUSBPIPE Pipe, WDFREQUEST Request,
                                               WDFMEMORY WriteMemory,
                                               PWDFMEMORY_OFFSET WriteOffset) {
    return format("WdfUsbTargetPipeFormatRequestForWrite", FakewdfFormattedWrite, Pipe, Request,
                  WriteMemory, WriteOffset);
}

NTSTATUS WdfUsbTargetPipeFormatRequestForAbort(WDFUSBPIPE Pipe, WDFREQUEST Request) {
    return format("WdfUsbTargetPipeFormatRequestForAbort", FakewdfFormattedAbort, Pipe, Request,
                  NULL, NULL);
}

VOID WdfRequestSetCompletionRoutine(WDFREQUEST Request,
                                    PFN_WDF_REQUEST_COMPLETION_ROUTINE CompletionRoutine,
                                    WDFCONTEXT CompletionContext) {
    FAKEWDF_REQUEST_RECORD* r = &checkedRequest(Request)->record;
    logCall("WdfRequestSetCompletionRoutine");
    r->Routine = CompletionRoutine;
    r->RoutineContext = CompletionContext;
}

BOOLEAN WdfRequestSend(WDFREQUEST Request, WDFIOTARGET Target, PWDF_REQUEST_SEND_OPTIONS Options) {
    struct WDFREQUEST__* r = checkedRequest(Request);
    NTSTATUS status = failureFor("WdfRequestSend");
    logCall("WdfRequestSend");
    if (r->record.Format == FakewdfNotFormatted) fatal("request sent unformatted");
    if (!NT_SUCCESS(status)) {
        r->status = status;
        return FALSE;
    }
    r->record.Sent = 1;
    r->record.SentTarget = Target;
    r->record.SentWithOptions = Options != NULL;
    return TRUE;
}

NTSTATUS WdfRequestGetStatus(WDFREQUEST Request) {
    logCall("WdfRequestGetStatus");
    return checkedRequest(Request)->status;
}

VOID WdfRequestCompleteWithInformation(WDFREQUEST Request, NTSTATUS Status, ULONG_PTR Information) {
    FAKEWDF_REQUEST_RECORD* r = &checkedRequest(Request)->record;
    logCall("WdfRequestCompleteWithInformation");
    r->Completions++;
    r->CompletedStatus = Status;
    r->CompletedInformation = Information;
    if (completionCount < FAKEWDF_MAX_COMPLETIONS) {
        completions[completionCount].Request = Request;
        completions[completionCount].Status = Status;
        completions[completionCount].Information = Information;
        completionCount++;
    }
}
