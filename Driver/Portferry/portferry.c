/* Portferry: passes reads and writes straight through to the sending
 * hardware's two bulk pipes, and aborts one pipe's transfers on request.
 * It keeps no buffers; framing belongs to the user-space device engine. */
#include "pf_wdf.h"

typedef struct _DEVICE_CONTEXT {
    WDFUSBDEVICE UsbDevice;
    WDFUSBINTERFACE UsbInterface;
    WDFUSBPIPE ReadPipe;
    WDFUSBPIPE WritePipe;
} DEVICE_CONTEXT, *PDEVICE_CONTEXT;

WDF_DECLARE_CONTEXT_TYPE_WITH_NAME(DEVICE_CONTEXT, GetDeviceContext)

/* {5DD945B5-0426-49C7-BB3D-85270D281B4D} */
static const GUID GUID_DEVINTERFACE_PORTFERRY = {
    0x5DD945B5, 0x0426, 0x49C7, {0xBB, 0x3D, 0x85, 0x27, 0x0D, 0x28, 0x1B, 0x4D}};

#define PORTFERRY_DEVICE_TYPE 0x5500
#define IOCTL_PORTFERRY_ABORT_READ \
    CTL_CODE(PORTFERRY_DEVICE_TYPE, 0x805, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS)
#define IOCTL_PORTFERRY_ABORT_WRITE \
    CTL_CODE(PORTFERRY_DEVICE_TYPE, 0x806, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS)

#define READ_PIPE_INDEX 1
#define WRITE_PIPE_INDEX 0

NTSTATUS DriverEntry(PDRIVER_OBJECT DriverObject, PUNICODE_STRING RegistryPath);
EVT_WDF_OBJECT_CONTEXT_CLEANUP EvtDriverContextCleanup;
EVT_WDF_DRIVER_DEVICE_ADD EvtDeviceAdd;
EVT_WDF_DEVICE_PREPARE_HARDWARE EvtDevicePrepareHardware;
EVT_WDF_IO_QUEUE_IO_READ EvtIoRead;
EVT_WDF_IO_QUEUE_IO_WRITE EvtIoWrite;
EVT_WDF_IO_QUEUE_IO_DEVICE_CONTROL EvtIoDeviceControl;
EVT_WDF_REQUEST_COMPLETION_ROUTINE EvtReadComplete;
EVT_WDF_REQUEST_COMPLETION_ROUTINE EvtWriteComplete;
EVT_WDF_REQUEST_COMPLETION_ROUTINE EvtAbortComplete;

NTSTATUS DriverEntry(PDRIVER_OBJECT DriverObject, PUNICODE_STRING RegistryPath) {
    WDF_OBJECT_ATTRIBUTES attributes;
    WDF_DRIVER_CONFIG config;
    NTSTATUS status;

    WPP_INIT_TRACING(DriverObject, RegistryPath);

    WDF_OBJECT_ATTRIBUTES_INIT(&attributes);
    attributes.EvtCleanupCallback = EvtDriverContextCleanup;

    WDF_DRIVER_CONFIG_INIT(&config, EvtDeviceAdd);

    status = WdfDriverCreate(DriverObject, RegistryPath, &attributes, &config, WDF_NO_HANDLE);
    if (!NT_SUCCESS(status)) {
        TraceEvents(TRACE_LEVEL_ERROR, TRACE_DRIVER, "WdfDriverCreate failed %!STATUS!", status);
        WPP_CLEANUP(DriverObject);
        return status;
    }
    return status;
}

VOID EvtDriverContextCleanup(WDFOBJECT Driver) {
    WPP_CLEANUP(WdfDriverWdmGetDriverObject((WDFDRIVER)Driver));
}

NTSTATUS EvtDeviceAdd(WDFDRIVER Driver, PWDFDEVICE_INIT DeviceInit) {
    WDF_PNPPOWER_EVENT_CALLBACKS pnpPowerCallbacks;
    WDF_OBJECT_ATTRIBUTES attributes;
    WDF_IO_QUEUE_CONFIG queueConfig;
    WDFDEVICE device;
    NTSTATUS status;

    UNREFERENCED_PARAMETER(Driver);

    WDF_PNPPOWER_EVENT_CALLBACKS_INIT(&pnpPowerCallbacks);
    pnpPowerCallbacks.EvtDevicePrepareHardware = EvtDevicePrepareHardware;
    WdfDeviceInitSetPnpPowerEventCallbacks(DeviceInit, &pnpPowerCallbacks);

    WDF_OBJECT_ATTRIBUTES_INIT(&attributes);
    WDF_OBJECT_ATTRIBUTES_INIT_CONTEXT_TYPE(&attributes, DEVICE_CONTEXT);
    status = WdfDeviceCreate(&DeviceInit, &attributes, &device);
    if (!NT_SUCCESS(status)) {
        TraceEvents(TRACE_LEVEL_ERROR, TRACE_DEVICE, "WdfDeviceCreate failed %!STATUS!", status);
        return status;
    }

    status = WdfDeviceCreateDeviceInterface(device, &GUID_DEVINTERFACE_PORTFERRY, NULL);
    if (!NT_SUCCESS(status)) {
        TraceEvents(TRACE_LEVEL_ERROR, TRACE_DEVICE,
                    "WdfDeviceCreateDeviceInterface failed %!STATUS!", status);
        return status;
    }

    WDF_IO_QUEUE_CONFIG_INIT_DEFAULT_QUEUE(&queueConfig, WdfIoQueueDispatchParallel);
    queueConfig.AllowZeroLengthRequests = FALSE;
    queueConfig.EvtIoRead = EvtIoRead;
    queueConfig.EvtIoWrite = EvtIoWrite;
    queueConfig.EvtIoDeviceControl = EvtIoDeviceControl;
    status = WdfIoQueueCreate(device, &queueConfig, WDF_NO_OBJECT_ATTRIBUTES, WDF_NO_HANDLE);
    if (!NT_SUCCESS(status)) {
        TraceEvents(TRACE_LEVEL_ERROR, TRACE_DEVICE, "WdfIoQueueCreate failed %!STATUS!", status);
        return status;
    }
    return status;
}

NTSTATUS EvtDevicePrepareHardware(WDFDEVICE Device, WDFCMRESLIST ResourcesRaw,
                                  WDFCMRESLIST ResourcesTranslated) {
    PDEVICE_CONTEXT context = GetDeviceContext(Device);
    WDF_USB_DEVICE_SELECT_CONFIG_PARAMS configParams;
    NTSTATUS status;
    BYTE pipeCount;
    BYTE index;

    UNREFERENCED_PARAMETER(ResourcesRaw);
    UNREFERENCED_PARAMETER(ResourcesTranslated);

    if (context->UsbDevice == NULL) {
        status = WdfUsbTargetDeviceCreate(Device, WDF_NO_OBJECT_ATTRIBUTES, &context->UsbDevice);
        if (!NT_SUCCESS(status)) {
            TraceEvents(TRACE_LEVEL_ERROR, TRACE_DEVICE,
                        "WdfUsbTargetDeviceCreate failed %!STATUS!", status);
            context->UsbDevice = NULL;
            return status;
        }
    }

    /* Pipes are chosen afresh on every start: a handle from an earlier
     * configuration must not outlive it. */
    context->UsbInterface = NULL;
    context->ReadPipe = NULL;
    context->WritePipe = NULL;

    WDF_USB_DEVICE_SELECT_CONFIG_PARAMS_INIT_SINGLE_INTERFACE(&configParams);
    status =
        WdfUsbTargetDeviceSelectConfig(context->UsbDevice, WDF_NO_OBJECT_ATTRIBUTES, &configParams);
    if (!NT_SUCCESS(status)) {
        TraceEvents(TRACE_LEVEL_ERROR, TRACE_DEVICE,
                    "WdfUsbTargetDeviceSelectConfig failed %!STATUS!", status);
        return status;
    }

    context->UsbInterface = configParams.Types.SingleInterface.ConfiguredUsbInterface;
    if (context->UsbInterface == NULL) {
        TraceEvents(TRACE_LEVEL_ERROR, TRACE_DEVICE, "configuration has no interface");
        return STATUS_INSTANCE_NOT_AVAILABLE;
    }

    pipeCount = WdfUsbInterfaceGetNumConfiguredPipes(context->UsbInterface);
    for (index = 0; index < pipeCount; index++) {
        WDF_USB_PIPE_INFORMATION pipeInfo;
        WDFUSBPIPE pipe;

        WDF_USB_PIPE_INFORMATION_INIT(&pipeInfo);
        pipe = WdfUsbInterfaceGetConfiguredPipe(context->UsbInterface, index, &pipeInfo);
        if (pipe == NULL) {
            TraceEvents(TRACE_LEVEL_ERROR, TRACE_DEVICE, "configured pipe %d not obtained", index);
            return STATUS_PIPE_NOT_AVAILABLE;
        }
        if (pipeInfo.PipeType != WdfUsbPipeTypeBulk) continue;

        /* The direction is left to the framework: formatting a transfer
         * against the pipe's direction fails, and the request with it. */
        if (index == READ_PIPE_INDEX) {
            context->ReadPipe = pipe;
            WdfUsbTargetPipeSetNoMaximumPacketSizeCheck(pipe);
        } else if (index == WRITE_PIPE_INDEX) {
            context->WritePipe = pipe;
            WdfUsbTargetPipeSetNoMaximumPacketSizeCheck(pipe);
        }
    }

    if (context->ReadPipe == NULL) {
        TraceEvents(TRACE_LEVEL_WARNING, TRACE_DEVICE, "no bulk pipe at index 1: reads fail");
    }
    if (context->WritePipe == NULL) {
        TraceEvents(TRACE_LEVEL_WARNING, TRACE_DEVICE, "no bulk pipe at index 0: writes fail");
    }
    return status;
}

/* Sends a formatted request to its pipe; a request that does not go out is
 * completed here, so none is left pending. */
static VOID SendToPipe(WDFREQUEST Request, WDFUSBPIPE Pipe,
                       PFN_WDF_REQUEST_COMPLETION_ROUTINE Completion) {
    NTSTATUS status;

    WdfRequestSetCompletionRoutine(Request, Completion, Pipe);
    if (WdfRequestSend(Request, WdfUsbTargetPipeGetIoTarget(Pipe), WDF_NO_SEND_OPTIONS)) {
        return;
    }
    status = WdfRequestGetStatus(Request);
    TraceEvents(TRACE_LEVEL_ERROR, TRACE_QUEUE, "WdfRequestSend failed %!STATUS!", status);
    WdfRequestCompleteWithInformation(Request, status, 0);
}

/* Takes a read or write request from its queue to the matching pipe. Each
 * trace message stays a literal of its own for the trace preprocessor. */
static VOID ForwardToPipe(WDFQUEUE Queue, WDFREQUEST Request, BOOLEAN IsRead) {
    PDEVICE_CONTEXT context = GetDeviceContext(WdfIoQueueGetDevice(Queue));
    WDFUSBPIPE pipe = IsRead ? context->ReadPipe : context->WritePipe;
    WDFMEMORY memory;
    NTSTATUS status;

    if (pipe == NULL) {
        WdfRequestCompleteWithInformation(Request, STATUS_PIPE_NOT_AVAILABLE, 0);
        return;
    }
    if (IsRead) {
        status = WdfRequestRetrieveOutputMemory(Request, &memory);
        if (!NT_SUCCESS(status)) {
            TraceEvents(TRACE_LEVEL_ERROR, TRACE_QUEUE,
                        "WdfRequestRetrieveOutputMemory failed %!STATUS!", status);
        }
    } else {
        status = WdfRequestRetrieveInputMemory(Request, &memory);
        if (!NT_SUCCESS(status)) {
            TraceEvents(TRACE_LEVEL_ERROR, TRACE_QUEUE,
                        "WdfRequestRetrieveInputMemory failed %!STATUS!", status);
        }
    }
    if (!NT_SUCCESS(status)) {
        WdfRequestCompleteWithInformation(Request, status, 0);
        return;
    }
    if (IsRead) {
        status = WdfUsbTargetPipeFormatRequestForRead(pipe, Request, memory, NULL);
        if (!NT_SUCCESS(status)) {
            TraceEvents(TRACE_LEVEL_ERROR, TRACE_QUEUE, "format for read failed %!STATUS!",
                        status);
        }
    } else {
        status = WdfUsbTargetPipeFormatRequestForWrite(pipe, Request, memory, NULL);
        if (!NT_SUCCESS(status)) {
            TraceEvents(TRACE_LEVEL_ERROR, TRACE_QUEUE, "format for write failed %!STATUS!",
                        status);
        }
    }
    if (!NT_SUCCESS(status)) {
        WdfRequestCompleteWithInformation(Request, status, 0);
        return;
    }
    SendToPipe(Request, pipe, IsRead ? EvtReadComplete : EvtWriteComplete);
}

VOID EvtIoRead(WDFQUEUE Queue, WDFREQUEST Request, size_t Length) {
    UNREFERENCED_PARAMETER(Length);
    ForwardToPipe(Queue, Request, TRUE);
}

VOID EvtIoWrite(WDFQUEUE Queue, WDFREQUEST Request, size_t Length) {
    UNREFERENCED_PARAMETER(Length);
    ForwardToPipe(Queue, Request, FALSE);
}

VOID EvtReadComplete(WDFREQUEST Request, WDFIOTARGET Target, PWDF_REQUEST_COMPLETION_PARAMS Params,
                     WDFCONTEXT Context) {
    PWDF_USB_REQUEST_COMPLETION_PARAMS usbParams = Params->Parameters.Usb.Completion;
    NTSTATUS status = Params->IoStatus.Status;
    size_t length = usbParams->Parameters.PipeRead.Length;

    UNREFERENCED_PARAMETER(Target);
    UNREFERENCED_PARAMETER(Context);

    if (NT_SUCCESS(status)) {
        TraceEvents(TRACE_LEVEL_INFORMATION, TRACE_QUEUE, "read %Iu bytes", length);
    } else {
        TraceEvents(TRACE_LEVEL_ERROR, TRACE_QUEUE, "read failed %!STATUS! usbd 0x%x", status,
                    usbParams->UsbdStatus);
    }
    WdfRequestCompleteWithInformation(Request, status, length);
}

VOID EvtWriteComplete(WDFREQUEST Request, WDFIOTARGET Target, PWDF_REQUEST_COMPLETION_PARAMS Params,
                      WDFCONTEXT Context) {
    PWDF_USB_REQUEST_COMPLETION_PARAMS usbParams = Params->Parameters.Usb.Completion;
    NTSTATUS status = Params->IoStatus.Status;
    size_t length = usbParams->Parameters.PipeWrite.Length;

    UNREFERENCED_PARAMETER(Target);
    UNREFERENCED_PARAMETER(Context);

    if (NT_SUCCESS(status)) {
        TraceEvents(TRACE_LEVEL_INFORMATION, TRACE_QUEUE, "wrote %Iu bytes", length);
    } else {
        TraceEvents(TRACE_LEVEL_ERROR, TRACE_QUEUE, "write failed %!STATUS! usbd 0x%x", status,
                    usbParams->UsbdStatus);
    }
    WdfRequestCompleteWithInformation(Request, status, length);
}

VOID EvtIoDeviceControl(WDFQUEUE Queue, WDFREQUEST Request, size_t OutputBufferLength,
                        size_t InputBufferLength, ULONG IoControlCode) {
    PDEVICE_CONTEXT context = GetDeviceContext(WdfIoQueueGetDevice(Queue));
    WDFUSBPIPE pipe;
    NTSTATUS status;

    UNREFERENCED_PARAMETER(OutputBufferLength);
    UNREFERENCED_PARAMETER(InputBufferLength);

    switch (IoControlCode) {
        case IOCTL_PORTFERRY_ABORT_READ:
            pipe = context->ReadPipe;
            break;
        case IOCTL_PORTFERRY_ABORT_WRITE:
            pipe = context->WritePipe;
            break;
        default:
            WdfRequestCompleteWithInformation(Request, STATUS_INVALID_DEVICE_REQUEST, 0);
            return;
    }
    if (pipe == NULL) {
        WdfRequestCompleteWithInformation(Request, STATUS_PIPE_NOT_AVAILABLE, 0);
        return;
    }
    status = WdfUsbTargetPipeFormatRequestForAbort(pipe, Request);
    if (!NT_SUCCESS(status)) {
        TraceEvents(TRACE_LEVEL_ERROR, TRACE_QUEUE, "format for abort failed %!STATUS!", status);
        WdfRequestCompleteWithInformation(Request, status, 0);
        return;
    }
    SendToPipe(Request, pipe, EvtAbortComplete);
}

VOID EvtAbortComplete(WDFREQUEST Request, WDFIOTARGET Target, PWDF_REQUEST_COMPLETION_PARAMS Params,
                      WDFCONTEXT Context) {
    NTSTATUS status = Params->IoStatus.Status;

    UNREFERENCED_PARAMETER(Target);
    UNREFERENCED_PARAMETER(Context);

    if (NT_SUCCESS(status)) {
        TraceEvents(TRACE_LEVEL_INFORMATION, TRACE_QUEUE, "pipe aborted");
    } else {
        TraceEvents(TRACE_LEVEL_ERROR, TRACE_QUEUE, "abort failed %!STATUS!", status);
    }
    WdfRequestCompleteWithInformation(Request, status, 0);
}
