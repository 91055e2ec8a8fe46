// The USB transfer driver's request handling, driven through the callbacks it
// hands the (scripted) framework.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fakewdf.h"

// C linkage makes this declaration name the same unmangled symbol as the driver's entry point; the
// tests reach it through load().
extern "C" NTSTATUS DriverEntry(PDRIVER_OBJECT DriverObject, PUNICODE_STRING RegistryPath);

namespace {

constexpr NTSTATUS kSuccess = 0;
// The literal has its top bit set, so as a signed 32-bit NTSTATUS it is negative, which is how
// NT_SUCCESS tells a failure. The cast makes that conversion explicit.
constexpr NTSTATUS kInvalidDeviceRequest = static_cast<NTSTATUS>(0xC0000010u);
constexpr NTSTATUS kInstanceNotAvailable = static_cast<NTSTATUS>(0xC00000ABu);
constexpr NTSTATUS kPipeNotAvailable = static_cast<NTSTATUS>(0xC00000ACu);
// Outside failures the fake injects; any failing status would do.
constexpr NTSTATUS kNoMemory = static_cast<NTSTATUS>(0xC000009Au);
constexpr NTSTATUS kUnsuccessful = static_cast<NTSTATUS>(0xC0000001u);
constexpr NTSTATUS kCancelled = static_cast<NTSTATUS>(0xC0000120u);
constexpr NTSTATUS kNoSuchDevice = static_cast<NTSTATUS>(0xC000000Eu);

// Both codes follow the Windows CTL_CODE layout: device type in bits 16 to 31, access in 14 to 15,
// function in 2 to 13, method in 0 to 1. 0x5500E014 is thus device 0x5500, access 3 (read and
// write), function 0x805, method 0 (buffered); the write abort differs only in its function,
// 0x806.
constexpr ULONG kAbortRead = 0x5500E014u;
constexpr ULONG kAbortWrite = 0x5500E018u;

// Stands for "no pipe" where a pipe index is expected. Being negative it never equals a loop
// index, so it matches no pipe, but it must not be used as a subscript.
constexpr int kNone = -1;

// The last field is the USB endpoint address: bit 7 gives the direction, the low bits the endpoint
// number. 0x81 is endpoint 1 towards the host, 0x01 endpoint 1 away from it.
const FAKEWDF_PIPE_SCRIPT kBulkOut{0, WdfUsbPipeTypeBulk, 0x01};
const FAKEWDF_PIPE_SCRIPT kBulkIn{0, WdfUsbPipeTypeBulk, 0x81};
const FAKEWDF_PIPE_SCRIPT kBulkIn2{0, WdfUsbPipeTypeBulk, 0x82};
const FAKEWDF_PIPE_SCRIPT kBulkOut2{0, WdfUsbPipeTypeBulk, 0x02};
const FAKEWDF_PIPE_SCRIPT kInterruptIn{0, WdfUsbPipeTypeInterrupt, 0x81};
const FAKEWDF_PIPE_SCRIPT kInterruptOut{0, WdfUsbPipeTypeInterrupt, 0x01};
// The one script with a nonzero first field. At index 0 or 1 it has to make the prepare step fail
// with kPipeNotAvailable, unlike a list that is merely shorter, which still prepares.
const FAKEWDF_PIPE_SCRIPT kAbsent{1, WdfUsbPipeTypeInvalid, 0};
// The order matters: a pipe's place in the list is its index, and the driver is expected to write
// on index 0 and read on index 1.
const std::vector<FAKEWDF_PIPE_SCRIPT> kTwoBulk{kBulkOut, kBulkIn};

// Plays the framework's part: load() runs the driver's entry point, addDevice() and prepare() then
// invoke the callbacks the driver registered, and read(), write() and control() hand requests to
// its queue callbacks. Each step uses a callback recorded by an earlier one, so the order is load,
// addDevice, prepare, requests.
class Portferry : public ::testing::Test {
protected:
    // The fake's state is global to the process, so it is reset on both sides of a test to keep
    // records and injected failures from reaching the next one.
    void SetUp() override { fakewdf_reset(); }
    void TearDown() override { fakewdf_reset(); }

    static const FAKEWDF_STATE& fw() { return *fakewdf_state(); }

    // The path is a fixture member so that its address stays valid and can be compared with the
    // pointer the driver passed on.
    NTSTATUS load() { return DriverEntry(fakewdf_driver_object(), &registryPath_); }
    // Needs a successful load(): the callback is taken from the configuration the driver gave when
    // it created its driver object.
    NTSTATUS addDevice() {
        return fw().DriverConfig.EvtDriverDeviceAdd(fakewdf_driver(), fakewdf_device_init());
    }
    // Needs a successful addDevice(), which is where the driver registers its power callbacks.
    static NTSTATUS prepare() {
        return fw().PnpCallbacks.EvtDevicePrepareHardware(fakewdf_device(), nullptr, nullptr);
    }
    // Loads the driver and adds the device over the given pipes, unprepared.
    void add(const std::vector<FAKEWDF_PIPE_SCRIPT>& pipes) {
        // Resets again although SetUp did, because tests call this once per table row. Anything
        // scripted earlier is dropped, so failures and the no-interface switch have to be set
        // after add() or start().
        fakewdf_reset();
        fakewdf_set_pipes(pipes.data(), static_cast<int>(pipes.size()));
        // gtest's ASSERT macros return from the enclosing function without a value, so helpers
        // using them must be void.
        ASSERT_EQ(load(), kSuccess);
        ASSERT_EQ(addDevice(), kSuccess);
    }
    void start(const std::vector<FAKEWDF_PIPE_SCRIPT>& pipes) {
        add(pipes);
        ASSERT_EQ(prepare(), kSuccess);
    }

    // Calls the queue callback directly with a length of 512. By the time the request is returned,
    // the driver has either sent it or already completed it with a failure.
    static WDFREQUEST read() {
        WDFREQUEST r = fakewdf_new_request();
        fw().QueueConfig.EvtIoRead(fakewdf_queue(), r, 512);
        return r;
    }
    static WDFREQUEST write() {
        WDFREQUEST r = fakewdf_new_request();
        fw().QueueConfig.EvtIoWrite(fakewdf_queue(), r, 512);
        return r;
    }
    // Both buffer lengths are passed as 0, so the control code alone decides what the driver does.
    static WDFREQUEST control(ULONG code) {
        WDFREQUEST r = fakewdf_new_request();
        fw().QueueConfig.EvtIoDeviceControl(fakewdf_queue(), r, 0, 0, code);
        return r;
    }

    // The request went out on the pipe at `pipe`, or (kNone) was refused
    // at once for want of a pipe.
    static void expectRoute(WDFREQUEST r, int pipe) {
        const FAKEWDF_REQUEST_RECORD& rec = *fakewdf_request(r);
        if (pipe == kNone) {
            // A refusal must leave nothing in flight: not sent, completed exactly once, and with
            // no bytes reported.
            EXPECT_FALSE(rec.Sent);
            EXPECT_EQ(rec.Completions, 1);
            EXPECT_EQ(rec.CompletedStatus, kPipeNotAvailable);
            EXPECT_EQ(rec.CompletedInformation, 0u);
            return;
        }
        EXPECT_TRUE(rec.Sent);
        EXPECT_EQ(rec.FormattedPipe, fakewdf_pipe(pipe));
        EXPECT_EQ(rec.SentTarget, fakewdf_pipe_target(pipe));
        // A sent request stays open until fakewdf_fire_completion runs its routine, so this check
        // belongs before the completion is fired.
        EXPECT_EQ(rec.Completions, 0);
    }

    // The exact count catches a request completed twice as well as one never completed. Whether it
    // was sent is left open, so the check serves both early failures and finished transfers.
    static void expectCompleted(WDFREQUEST r, NTSTATUS status, ULONG_PTR information) {
        const FAKEWDF_REQUEST_RECORD& rec = *fakewdf_request(r);
        EXPECT_EQ(rec.Completions, 1);
        EXPECT_EQ(rec.CompletedStatus, status);
        EXPECT_EQ(rec.CompletedInformation, information);
    }

    UNICODE_STRING registryPath_{};
};

TEST_F(Portferry, DriverEntryRegistersDeviceAddAndCleanup) {
    ASSERT_EQ(load(), kSuccess);
    EXPECT_EQ(fw().DriverObject, fakewdf_driver_object());
    EXPECT_EQ(fw().RegistryPath, &registryPath_);
    EXPECT_EQ(fw().DriverConfig.Size, sizeof(WDF_DRIVER_CONFIG));
    EXPECT_NE(fw().DriverConfig.EvtDriverDeviceAdd, nullptr);
    EXPECT_EQ(fw().DriverConfig.EvtDriverUnload, nullptr);
    EXPECT_EQ(fw().DriverConfig.DriverInitFlags, 0u);
    EXPECT_EQ(fw().DriverConfig.DriverPoolTag, 0u);
    // Fatal, as are the checks on the callback pointers here: the lines after it use what the
    // driver supplied, and the cleanup callback is called through its pointer.
    ASSERT_TRUE(fw().DriverAttributesGiven);
    EXPECT_EQ(fw().DriverAttributes.ExecutionLevel, WdfExecutionLevelInheritFromParent);
    EXPECT_EQ(fw().DriverAttributes.SynchronizationScope, WdfSynchronizationScopeInheritFromParent);
    ASSERT_NE(fw().DriverAttributes.EvtCleanupCallback, nullptr);

    // Unloading stops tracing for the driver's own object.
    fw().DriverAttributes.EvtCleanupCallback(fakewdf_driver());
    // Fetching the WDM driver object is the observable trace of the cleanup having run; the count
    // is 1 because loading alone must not fetch it.
    EXPECT_EQ(fakewdf_call_count("WdfDriverWdmGetDriverObject"), 1);

    // A fresh load with driver creation failing: the framework's status has to come back from
    // DriverEntry unchanged.
    fakewdf_reset();
    fakewdf_fail("WdfDriverCreate", kNoMemory);
    EXPECT_EQ(load(), kNoMemory);
}

TEST_F(Portferry, DeviceAddPublishesTheInterfaceAndAParallelQueue) {
    add(kTwoBulk);

    ASSERT_TRUE(fw().PnpCallbacksSet);
    EXPECT_NE(fw().PnpCallbacks.EvtDevicePrepareHardware, nullptr);
    EXPECT_EQ(fw().PnpCallbacks.EvtDeviceReleaseHardware, nullptr);
    EXPECT_EQ(fw().PnpCallbacks.EvtDeviceD0Entry, nullptr);
    EXPECT_EQ(fw().PnpCallbacks.EvtDeviceD0Exit, nullptr);
    EXPECT_EQ(fw().PnpCallbacks.EvtDeviceSurpriseRemoval, nullptr);

    EXPECT_STREQ(fw().ContextTypeName, "DEVICE_CONTEXT");
    // The size is given in pointers so that it holds for either pointer width, for example 32
    // bytes in a 64-bit build. Adding a field to the driver's context changes it.
    EXPECT_EQ(fw().ContextSize, 4 * sizeof(void*));

    // {5DD945B5-0426-49C7-BB3D-85270D281B4D}
    ASSERT_TRUE(fw().InterfaceCreated);
    EXPECT_EQ(fw().InterfaceGuid.Data1, 0x5DD945B5u);
    EXPECT_EQ(fw().InterfaceGuid.Data2, 0x0426u);
    EXPECT_EQ(fw().InterfaceGuid.Data3, 0x49C7u);
    // Data4 is a plain byte array, so its bytes stand in the order the GUID is written, whereas
    // Data1 to Data3 are compared as integers.
    const UCHAR tail[8] = {0xBB, 0x3D, 0x85, 0x27, 0x0D, 0x28, 0x1B, 0x4D};
    EXPECT_EQ(std::memcmp(fw().InterfaceGuid.Data4, tail, sizeof(tail)), 0);
    EXPECT_FALSE(fw().InterfaceReferenceGiven);

    ASSERT_TRUE(fw().QueueCreated);
    const WDF_IO_QUEUE_CONFIG& q = fw().QueueConfig;
    EXPECT_EQ(q.DispatchType, WdfIoQueueDispatchParallel);
    EXPECT_TRUE(q.DefaultQueue);
    EXPECT_FALSE(q.AllowZeroLengthRequests);
    EXPECT_EQ(q.PowerManaged, WdfUseDefault);
    // All bits set is the framework's value for no limit on the number of requests a parallel
    // queue presents at once.
    EXPECT_EQ(q.Settings.Parallel.NumberOfPresentedRequests, 0xFFFFFFFFu);
    EXPECT_NE(q.EvtIoRead, nullptr);
    EXPECT_NE(q.EvtIoWrite, nullptr);
    EXPECT_NE(q.EvtIoDeviceControl, nullptr);
    EXPECT_EQ(q.EvtIoDefault, nullptr);
    EXPECT_FALSE(fw().QueueAttributesGiven);
    EXPECT_FALSE(fw().QueueHandleAsked);
}

TEST_F(Portferry, DeviceAddStopsAtTheFirstFailure) {
    struct Case {
        const char* function;
        NTSTATUS status;
        // The step that would come next and must not be reached; null for the last step, which has
        // no successor.
        const char* notCalled;
    } const cases[] = {
        {"WdfDeviceCreate", kNoMemory, "WdfDeviceCreateDeviceInterface"},
        {"WdfDeviceCreateDeviceInterface", kUnsuccessful, "WdfIoQueueCreate"},
        {"WdfIoQueueCreate", kNoMemory, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        fakewdf_reset();
        // Injected before load() because addDevice() follows at once. Loading calls none of the
        // functions in the table, so it still succeeds.
        fakewdf_fail(c.function, c.status);
        ASSERT_EQ(load(), kSuccess);
        EXPECT_EQ(addDevice(), c.status);
        if (c.notCalled != nullptr) {
            EXPECT_EQ(fakewdf_call_count(c.notCalled), 0);
        }
    }
}

TEST_F(Portferry, PrepareHardwareMapsThePipes) {
    struct Case {
        const char* name;
        std::vector<FAKEWDF_PIPE_SCRIPT> pipes;
        bool noInterface;
        NTSTATUS status;
        // The expected index for reads and read aborts, or kNone when they must be refused;
        // writePipe is the same for writes. Rows whose prepare fails never use either.
        int readPipe;
        int writePipe;
    } const cases[] = {
        {"two bulk pipes", kTwoBulk, false, kSuccess, 1, 0},
        {"pipe 1 interrupt", {kBulkOut, kInterruptIn}, false, kSuccess, kNone, 0},
        {"pipe 0 interrupt", {kInterruptOut, kBulkIn}, false, kSuccess, 1, kNone},
        {"one pipe", {kBulkOut}, false, kSuccess, kNone, 0},
        {"no pipes", {}, false, kSuccess, kNone, kNone},
        {"bulk pipe 2 ignored", {kBulkOut, kBulkIn, kBulkIn2}, false, kSuccess, 1, 0},
        // The direction is not examined: the pipe is taken, and only its
        // transfers, which the framework refuses to format, fail.
        {"pipe 1 points out", {kBulkOut, kBulkOut2}, false, kSuccess, 1, 0},
        {"pipe 0 points in", {kBulkIn, kBulkIn2}, false, kSuccess, 1, 0},
        {"no interface", kTwoBulk, true, kInstanceNotAvailable, kNone, kNone},
        {"pipe 1 absent", {kBulkOut, kAbsent}, false, kPipeNotAvailable, kNone, kNone},
        {"pipe 0 absent", {kAbsent, kBulkIn}, false, kPipeNotAvailable, kNone, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        add(c.pipes);
        // Has to come after add(), which resets the fake, and before prepare(), which looks for
        // the interface.
        fakewdf_set_no_interface(c.noInterface);
        ASSERT_EQ(prepare(), c.status);
        EXPECT_EQ(fw().SelectType, WdfUsbTargetDeviceSelectConfigTypeSingleInterface);
        EXPECT_FALSE(fw().UsbAttributesGiven);
        EXPECT_FALSE(fw().SelectAttributesGiven);
        if (c.status != kSuccess) continue;  // the device does not start

        for (int i = 0; i < FAKEWDF_MAX_PIPES; ++i) {
            // The packet-size check is to be switched off on the chosen pipes alone. With three
            // bulk pipes the expected flags are 1, 1, 0: the unused pipe 2 stays untouched.
            const int expected = (i == c.readPipe || i == c.writePipe) ? 1 : 0;
            EXPECT_EQ(fw().NoMaxPacketCheck[i], expected) << "pipe " << i;
        }
        const auto transfer = [&](WDFREQUEST r, int pipe, bool pointsIn) {
            // The kNone test comes first because it guards the subscript. The macro yields the
            // masked bit, 0x80 or 0, not a bool, hence the comparison with the mask. A read on a
            // pipe with address 0x02 gives 0 against 0x80, so it must be refused with
            // kInvalidDeviceRequest.
            if (pipe != kNone && USB_ENDPOINT_DIRECTION_IN(c.pipes[pipe].EndpointAddress) !=
                                     (pointsIn ? USB_ENDPOINT_DIRECTION_MASK : 0)) {
                EXPECT_FALSE(fakewdf_request(r)->Sent);
                expectCompleted(r, kInvalidDeviceRequest, 0);
                return;
            }
            expectRoute(r, pipe);
        };
        transfer(read(), c.readPipe, true);
        // Aborts skip the direction check: they carry no data, so they go out even on a pipe whose
        // transfers are refused.
        expectRoute(control(kAbortRead), c.readPipe);
        transfer(write(), c.writePipe, false);
        expectRoute(control(kAbortWrite), c.writePipe);
    }
}

TEST_F(Portferry, AnAbsentPipeStopsThePrepareAtOnce) {
    add({kAbsent, kBulkIn});
    EXPECT_EQ(prepare(), kPipeNotAvailable);
    // One lookup means the driver asked for pipe 0, got nothing and did not go on to pipe 1,
    // although that one is present.
    EXPECT_EQ(fakewdf_call_count("WdfUsbInterfaceGetConfiguredPipe"), 1);
}

TEST_F(Portferry, PrepareHardwareReturnsFrameworkFailures) {
    struct Case {
        const char* function;
        NTSTATUS status;
        const char* notCalled;
    } const cases[] = {
        {"WdfUsbTargetDeviceCreate", kNoMemory, "WdfUsbTargetDeviceSelectConfig"},
        {"WdfUsbTargetDeviceSelectConfig", kUnsuccessful, "WdfUsbInterfaceGetNumConfiguredPipes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        add(kTwoBulk);
        // Injected after add(), so the driver and device exist and only the prepare step meets the
        // failure.
        fakewdf_fail(c.function, c.status);
        EXPECT_EQ(prepare(), c.status);
        EXPECT_EQ(fakewdf_call_count(c.notCalled), 0);
    }
}

TEST_F(Portferry, UsbTargetIsCreatedOnceAndPipesChosenAfreshOnEachPrepare) {
    start(kTwoBulk);
    expectRoute(read(), 1);

    // Restarted with pipe 1 no longer bulk: the old read pipe must not linger.
    const std::vector<FAKEWDF_PIPE_SCRIPT> changed{kBulkOut, kInterruptIn};
    // The script is swapped without a reset, so the driver keeps its device context across the two
    // prepares, as on a real restart.
    fakewdf_set_pipes(changed.data(), static_cast<int>(changed.size()));
    ASSERT_EQ(prepare(), kSuccess);
    // The USB target is kept over the restart while the configuration is selected again: one
    // creation, two selections.
    EXPECT_EQ(fakewdf_call_count("WdfUsbTargetDeviceCreate"), 1);
    EXPECT_EQ(fakewdf_call_count("WdfUsbTargetDeviceSelectConfig"), 2);
    expectRoute(read(), kNone);
    expectRoute(write(), 0);
}

TEST_F(Portferry, AFailedTargetCreationIsTriedAgainOnTheNextPrepare) {
    add(kTwoBulk);
    fakewdf_fail("WdfUsbTargetDeviceCreate", kNoMemory);
    EXPECT_EQ(prepare(), kNoMemory);
    // Only the injected failure goes; the call counts and the device context stay, which is why
    // the count below reaches 2.
    fakewdf_clear_failures();
    // The handle the failed creation left behind is not taken for a device.
    ASSERT_EQ(prepare(), kSuccess);
    EXPECT_EQ(fakewdf_call_count("WdfUsbTargetDeviceCreate"), 2);
    expectRoute(read(), 1);
}

// One row per transfer direction, so that the same test body covers reads and writes. The two name
// fields are the framework functions to fail, and the memory function fetches the buffer the
// driver should have used: the request's output memory for a read, its input memory for a write.
struct Direction {
    const char* name;
    WDFREQUEST (*issue)();
    WDFMEMORY (*memory)(WDFREQUEST);
    FAKEWDF_FORMAT format;
    int pipe;
    const char* retrieve;
    const char* formatCall;
};

class PortferryTransfer : public Portferry {
protected:
    // Built inside a derived fixture because read and write are protected. They are static, so
    // their addresses fit plain function pointers.
    static std::vector<Direction> directions() {
        return {
            {"read", &Portferry::read, fakewdf_output_memory, FakewdfFormattedRead, 1,
             "WdfRequestRetrieveOutputMemory", "WdfUsbTargetPipeFormatRequestForRead"},
            {"write", &Portferry::write, fakewdf_input_memory, FakewdfFormattedWrite, 0,
             "WdfRequestRetrieveInputMemory", "WdfUsbTargetPipeFormatRequestForWrite"},
        };
    }
};

TEST_F(PortferryTransfer, IsFormattedOnItsPipeAndCompletedWithTheTransfer) {
    for (const Direction& d : directions()) {
        SCOPED_TRACE(d.name);
        start(kTwoBulk);

        WDFREQUEST r = d.issue();
        const FAKEWDF_REQUEST_RECORD& rec = *fakewdf_request(r);
        EXPECT_EQ(rec.Format, d.format);
        EXPECT_EQ(rec.FormattedMemory, d.memory(r));
        EXPECT_FALSE(rec.FormattedWithOffset);
        EXPECT_NE(rec.Routine, nullptr);
        // The completion routine's context is the pipe handle itself, so it must match the pipe
        // the request was formatted for.
        EXPECT_EQ(rec.RoutineContext, static_cast<WDFCONTEXT>(fakewdf_pipe(d.pipe)));
        EXPECT_FALSE(rec.SentWithOptions);
        expectRoute(r, d.pipe);

        fakewdf_fire_completion(r, kSuccess, 512);
        expectCompleted(r, kSuccess, 512);

        // A failed transfer still reports what it moved.
        WDFREQUEST failed = d.issue();
        fakewdf_fire_completion(failed, kCancelled, 100);
        expectCompleted(failed, kCancelled, 100);
    }
}

TEST_F(PortferryTransfer, FailureBeforeSendingCompletesAtOnce) {
    for (const Direction& d : directions()) {
        // In the order the driver takes them: fetch the buffer, format the request, send it.
        // Whichever fails, its own status must complete the request with no bytes.
        const char* steps[] = {d.retrieve, d.formatCall, "WdfRequestSend"};
        for (const char* step : steps) {
            // The first part is made a std::string because two C strings cannot be joined with +.
            SCOPED_TRACE(std::string(d.name) + " / " + step);
            start(kTwoBulk);
            fakewdf_fail(step, kNoSuchDevice);
            WDFREQUEST r = d.issue();
            EXPECT_FALSE(fakewdf_request(r)->Sent);
            expectCompleted(r, kNoSuchDevice, 0);
        }
    }
}

TEST_F(Portferry, AbortCodesAbortTheirPipe) {
    struct Case {
        ULONG code;
        int pipe;
    } const cases[] = {{kAbortRead, 1}, {kAbortWrite, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.code);
        start(kTwoBulk);

        WDFREQUEST r = control(c.code);
        const FAKEWDF_REQUEST_RECORD& rec = *fakewdf_request(r);
        EXPECT_EQ(rec.Format, FakewdfFormattedAbort);
        EXPECT_EQ(rec.RoutineContext, static_cast<WDFCONTEXT>(fakewdf_pipe(c.pipe)));
        EXPECT_FALSE(rec.SentWithOptions);
        expectRoute(r, c.pipe);
        fakewdf_fire_completion(r, kSuccess, 0);
        expectCompleted(r, kSuccess, 0);

        // An abort moves no data, whatever the completion carries.
        WDFREQUEST failed = control(c.code);
        // The 9 is a byte count the driver must drop: aborts report 0, while a failed read or
        // write passes its count through.
        fakewdf_fire_completion(failed, kUnsuccessful, 9);
        expectCompleted(failed, kUnsuccessful, 0);
    }
}

TEST_F(Portferry, AnAbortWhileAReadIsOutstandingLeavesTheReadToItsOwnCompletion) {
    start(kTwoBulk);
    WDFREQUEST r = read();
    expectRoute(r, 1);
    WDFREQUEST abort = control(kAbortRead);
    expectRoute(abort, 1);
    EXPECT_EQ(fakewdf_request(abort)->Format, FakewdfFormattedAbort);
    // The pipe cancels the read; each request is completed once, by its own
    // completion.
    fakewdf_fire_completion(r, kCancelled, 64);
    expectCompleted(r, kCancelled, 64);
    EXPECT_EQ(fakewdf_request(abort)->Completions, 0);
    fakewdf_fire_completion(abort, kSuccess, 0);
    expectCompleted(abort, kSuccess, 0);
    // Checked again after the abort's completion: a driver that completed the read here as well
    // would raise its count to 2.
    expectCompleted(r, kCancelled, 64);
    // The pipe is usable again.
    WDFREQUEST next = read();
    expectRoute(next, 1);
    fakewdf_fire_completion(next, kSuccess, 512);
    expectCompleted(next, kSuccess, 512);
}

TEST_F(Portferry, OtherControlCodesAreRefused) {
    // Neighbouring functions, another access, another method, nothing at all.
    const ULONG codes[] = {0x5500E010u, 0x5500E01Cu, 0x55002014u, 0x5500E015u, 0x0u};
    start(kTwoBulk);
    for (ULONG code : codes) {
        SCOPED_TRACE(::testing::Message() << std::hex << code);
        WDFREQUEST r = control(code);
        EXPECT_EQ(fakewdf_request(r)->Format, FakewdfNotFormatted);
        EXPECT_FALSE(fakewdf_request(r)->Sent);
        expectCompleted(r, kInvalidDeviceRequest, 0);
    }
    // The fake is reset once, before the loop, so this count covers all the codes together.
    EXPECT_EQ(fakewdf_call_count("WdfUsbTargetPipeFormatRequestForAbort"), 0);
}

TEST_F(Portferry, AbortThatCannotGoOutCompletesAtOnce) {
    const char* steps[] = {"WdfUsbTargetPipeFormatRequestForAbort", "WdfRequestSend"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        start(kTwoBulk);
        fakewdf_fail(step, kNoSuchDevice);
        WDFREQUEST r = control(kAbortRead);
        // When WdfRequestSend itself is the failing step the request was formatted but never left,
        // so the driver still owns it and has to complete it.
        EXPECT_FALSE(fakewdf_request(r)->Sent);
        expectCompleted(r, kNoSuchDevice, 0);
    }
}

}  // namespace
