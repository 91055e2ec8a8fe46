#include "DeviceChainIOUSB.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "MicrosecondTimer.h"
#include "ResultCode.h"
#include "SendCmdReceiveData.h"
#include "ThreadNotifyCallback.h"

CDeviceChainIOUSB::CDeviceChainIOUSB(int classMask)
    : m_nDeviceClass(classMask),
      m_nReadLen(0),
      m_nPrevSendLen(0),
      m_nAssemblyLen(0),
      m_nAnalysisRc(0) {
    std::memset(m_readBuf, 0, sizeof(m_readBuf));
    std::memset(m_assembly, 0, sizeof(m_assembly));
    m_pPaceTimer->start();
    if (ProductID()) m_usb.open(USB_VENDOR_ID, ProductID());
}

CDeviceChainIOUSB::~CDeviceChainIOUSB() {
    m_usb.DoClose();
}

uint16_t CDeviceChainIOUSB::ProductID() const {
    if (m_nDeviceClass & 3) return USB_PRODUCT_SENDER;
    if (m_nDeviceClass & 4) return USB_PRODUCT_PROCESSOR;
    return 0;
}

bool CDeviceChainIOUSB::Open() {
    m_usb.DoClose();
    if (!ProductID()) return false;
    return m_usb.open(USB_VENDOR_ID, ProductID());
}

bool CDeviceChainIOUSB::Reopen() {
    if (!ProductID()) return false;
    return m_usb.open(USB_VENDOR_ID, ProductID());
}

bool CDeviceChainIOUSB::IsOpen() {
    return CUSBPlatform::GetbOpen();
}

int CDeviceChainIOUSB::Packetise(const unsigned char* data, int len, unsigned char* out) {
    if (!data || len <= 0 || len > kMaxCommandLen) return 0;
    const int n = (len + kPayloadPerPacket - 1) / kPayloadPerPacket;
    int pos = 0;
    for (int i = 0; i < n; ++i) {
        const int chunk = std::min(kPayloadPerPacket, len - i * kPayloadPerPacket);
        out[pos] = uint8_t(n);
        out[pos + 1] = uint8_t(i + 1);
        std::memcpy(out + pos + 2, data + i * kPayloadPerPacket, size_t(chunk));
        pos += chunk + 2;
    }
    return pos;
}

bool CDeviceChainIOUSB::WriteRead(CSendCmdReceiveData* record) {
    if (!record) return false;
    std::lock_guard<std::mutex> g(m_mutex);
    std::vector<unsigned char> sendBytes(record->GetSendDataLen());
    if (!sendBytes.empty()) std::memcpy(sendBytes.data(), record->GetSendData(), sendBytes.size());
    const int len = int(sendBytes.size());
    if (len == 0) {
        record->SetRetHRESULT(RC_NOTHING_TO_SEND);
        return false;
    }
    unsigned char packets[kMaxPackets * kPacketLen] = {};
    const int total = Packetise(sendBytes.data(), len, packets);
    if (total == 0) {
        // Longer than one packet run: refused, nothing goes out.
        record->SetRetHRESULT(RC_SEND_FAILED);
        return false;
    }

    if (OwesReplies()) DrainLateReplies();
    if (UnsettledReplies() > 0) DrainUnsettled();
    if (!SendPackets(packets, total, len)) {
        record->SetRetHRESULT(RC_SEND_FAILED);
        return false;
    }
    if (!record->HasRetData()) {
        record->SetRetHRESULT(RC_OK);
        return false;
    }
    const bool confirm = BeginConfirm(record);
    uint32_t rc = ReadReply(record);
    if (confirm && rc != RC_OK) {
        // No reply came: the command fails as it would anyway.
        AbandonConfirm();
    } else if (confirm) {
        for (;;) {
            const EnConfirmStep step = ConfirmReply(record, rc == RC_OK);
            if (step != kSendAgain) {
                rc = step == kConfirmed ? RC_OK : RC_REPLY_CHECK1;
                break;
            }
            if (OwesReplies()) DrainLateReplies();
            if (UnsettledReplies() > 0) DrainUnsettled();
            if (!SendPackets(packets, total, len)) {
                rc = AbandonConfirm(record) ? RC_OK : RC_REPLY_CHECK1;
                break;
            }
            rc = ReadReply(record);
        }
    }
    record->SetRetHRESULT(rc);
    return false;
}

bool CDeviceChainIOUSB::SendPackets(const unsigned char* packets, int total, int len) {
    const uint32_t gap = m_nPrevSendLen > len ? 8000u : 6000u;
    m_pPaceTimer->SleepUntilElapsed(gap);
    m_nPrevSendLen = len;
    m_pPaceTimer->start();

    bool sent = m_usb.send(const_cast<unsigned char*>(packets), total, 250) == total;
    if (!sent) {
        Reopen();
        m_pPaceTimer->start();
        sent = m_usb.send(const_cast<unsigned char*>(packets), total, 250) == total;
        if (!sent) Reopen();
    }
    return sent;
}

bool CDeviceChainIOUSB::EndsAReply(int len) const {
    // The last packet of a reply carries its own number as the count.
    for (int at = 0; at + 1 < len && at + 1 < int(sizeof(m_readBuf)); at += kPacketLen)
        if (m_readBuf[at] != 0 && m_readBuf[at] == m_readBuf[at + 1]) return true;
    return false;
}

void CDeviceChainIOUSB::DrainLateReplies() {
    while (MustAwaitLateReplies()) {
        const int n = m_usb.recv(m_readBuf, 1152, 5);
        if (n <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        NoteLateReply(EndsAReply(n), NoteArrival(m_readBuf, uint32_t(n)));
    }
    std::memset(m_readBuf, 0, sizeof(m_readBuf));
}

void CDeviceChainIOUSB::DrainUnsettled() {
    // Bounded, so a device that keeps sending cannot hold the send.
    for (int i = 0; i < 64; ++i) {
        const int n = m_usb.recv(m_readBuf, 1152, 1);
        if (n <= 0) break;
        if (EndsAReply(n)) NoteUnsettledReply(m_readBuf, uint32_t(n));
    }
    std::memset(m_readBuf, 0, sizeof(m_readBuf));
}

uint32_t CDeviceChainIOUSB::ReadReply(CSendCmdReceiveData* record) {
    m_nFrameCount = 0;
    m_fLastProgress = 0.0f;
    m_nAnalysisRc = 0;
    std::memset(m_assembly, 0, sizeof(m_assembly));
    m_nAssemblyLen = 0;
    const EnOperator op = record->GetOpType();
    const bool bulk = op == enOpQuickRead || op == enOpFpgaRead;
    const int unit = bulk ? 1152 : kPacketLen;
    const int readTimeout = bulk ? 100 : 30;
    const uint32_t timeout = record->GetTimeOut();
    int need = 0, frameLen = 0;
    record->GetFrameCountLength(need, frameLen);
    // A device that keeps sending keeps the read alive, but not forever.
    const int64_t started = MonotonicMs();
    const int64_t hardLimit = started + int64_t(NotifyWaitLimitMs(timeout, need));
    int64_t last = started;
    bool done = false;
    for (;;) {
        const int64_t now = MonotonicMs();
        if (now - last > int64_t(timeout) || now > hardLimit) break;
        std::memset(m_readBuf, 0, sizeof(m_readBuf));
        m_nReadLen = m_usb.recv(m_readBuf, unit, readTimeout);
        if (m_nReadLen <= 0) {
            m_nReadLen = 0;
            Reopen();
            continue;
        }
        last = MonotonicMs();
        switch (record->GetPrcClass()) {
            case enSenderS:
                done = AnalysisReadDataProcessorS(record);
                break;
            case enSenderZ:
                done = AnalysisReadDataProcessorZ(record);
                break;
            case enProcessorV:
                done = AnalysisReadDataProcessorV(record);
                break;
            default:
                break;
        }
        if (done) break;
    }
    // A read that ended before its reply did, or on a reply that was not
    // its own: the reply, or its rest, may still come.
    if (!done || m_nAnalysisRc != 0) OweReply(record);

    if (m_nAnalysisRc != 0) return m_nAnalysisRc;
    if (m_nFrameCount != 0 && m_nFrameCount != need) return RC_NO_REPLY;
    if (IsOpen() && record->GetAllReceiveDataLen() != 0) return RC_OK;
    return RC_NO_REPLY;
}

bool CDeviceChainIOUSB::AnalysisReadDataProcessorS(CSendCmdReceiveData* record) {
    return Analyse(record, enFamS);
}
bool CDeviceChainIOUSB::AnalysisReadDataProcessorZ(CSendCmdReceiveData* record) {
    return Analyse(record, enFamZ);
}
bool CDeviceChainIOUSB::AnalysisReadDataProcessorV(CSendCmdReceiveData* record) {
    return Analyse(record, enFamV);
}

bool CDeviceChainIOUSB::CheckAgainst(CSendCmdReceiveData* record, const unsigned char* data,
                                     int len) {
    std::vector<SCheckData*> checks;
    record->GetCheckDatas(checks);
    for (auto* c : checks)
        if (c->nOffset >= len || data[c->nOffset] != c->nValue) return false;
    return true;
}

bool CDeviceChainIOUSB::JoinPackets() {
    const int avail = std::min<int>(m_nReadLen, 1152);
    const int p = avail > 0 ? m_readBuf[0] : 0;
    int copied = 0;
    for (int i = 0; i < p; ++i) {
        const int start = i * kPacketLen + 2;
        if (start >= avail) break;  // this packet would carry no payload byte
        const int chunk = std::min(kPayloadPerPacket, avail - start);
        if (copied + chunk > int(sizeof(m_assembly))) break;
        std::memcpy(m_assembly + copied, m_readBuf + start, size_t(chunk));
        copied += chunk;
    }
    m_nAssemblyLen = copied;
    return copied > 0;
}

bool CDeviceChainIOUSB::AnalyseDataFrame(CSendCmdReceiveData* record, EnFamily family, bool fpga) {
    int need = 0, frameLen = 0;
    record->GetFrameCountLength(need, frameLen);
    if (!JoinPackets()) return false;
    const unsigned char* a = m_assembly;
    const int n = m_nAssemblyLen;
    int length = 0;
    int from = 0;
    bool marks = false;
    if (fpga) {
        marks = n >= 14 && a[0] == 0x8A && a[6] == 0x00 && (family != enFamS || a[1] == 0x00);
        if (marks) length = a[12] | (a[13] << 8);
        from = 14;
    } else if (family == enFamV) {
        marks = n >= 24 && a[0] == 0xEE && a[15] == 0x11 && a[16] == 0x22 && a[17] == 0x33 &&
                a[21] == 0x09;
        if (marks) {
            length = (a[3] << 8) | a[4];
            if (length > n) length = a[3] | (a[4] << 8);
        }
        from = 24;
    } else {
        marks = n >= 19 && a[0] == 0xEE && a[10] == 0x11 && a[11] == 0x22 && a[12] == 0x33 &&
                a[16] == 0x09;
        if (marks) {
            length = (a[2] << 8) | a[3];
            if (length > n) length = a[2] | (a[3] << 8);
        }
        from = 19;
    }
    if (!marks) {
        m_nAssemblyLen = 0;
        return false;
    }
    // A frame that declares less than a whole data frame, or does not hold
    // the bytes it should carry, ends the read without storing.
    if (length < frameLen || frameLen < 0 || from + frameLen > n) {
        m_nAnalysisRc = RC_REPLY_CHECK3;
        return true;
    }
    record->AddReceiveData(a + from, unsigned(frameLen));
    std::memset(m_assembly, 0, sizeof(m_assembly));
    m_nAssemblyLen = 0;
    ++m_nFrameCount;
    ReportTransferProgress(m_nFrameCount, need);
    if (!fpga) std::this_thread::yield();
    return m_nFrameCount == need;
}

bool CDeviceChainIOUSB::Analyse(CSendCmdReceiveData* record, EnFamily family) {
    const unsigned char* r = m_readBuf;
    const int n = std::min<int>(m_nReadLen, int(sizeof(m_readBuf)));
    if (n <= 0) return false;
    const EnOperator op = record->GetOpType();
    const bool oneOfOne = n >= 2 && r[0] == 1 && r[1] == 1;

    if (family == enFamS && op >= 0xFE00 && op <= 0xFFFF && oneOfOne) {
        if (!CheckAgainst(record, r + 2, n - 2)) {
            m_nAnalysisRc = RC_REPLY_CHECK1;
            return true;
        }
        record->AddReceiveData(r + 2, unsigned(n - 2));
        return true;
    }
    if (op == enOpFpgaRead && family != enFamV) return AnalyseDataFrame(record, family, true);
    if (op == enOpQuickRead) return AnalyseDataFrame(record, family, false);
    if (op == enOpQuickDetectRcv) {
        if (family == enFamS && oneOfOne) return false;
        if (!CheckAgainst(record, r, n)) {
            m_nAnalysisRc = family == enFamS ? RC_REPLY_CHECK1 : RC_REPLY_CHECK2;
            return true;
        }
        record->AddReceiveData(r, unsigned(n));
        if (n < 8) return false;
        if (family == enFamV) return (r[7] & 3) == 2;
        return r[4] == 0x38 && (r[7] & 1) == 0;
    }
    if (family == enFamZ && r[0] == 0xEE) return false;
    if (n < 2 || r[0] < r[1]) return false;
    record->AddReceiveData(r + 2, unsigned(n - 2));
    if (r[0] != r[1]) return false;
    // Last packet of an ordinary reply: the record's checks over the joined
    // payloads of this reply.
    std::vector<unsigned char> joined(record->GetAllReceiveDataLen());
    if (!joined.empty()) record->GetAllReceiveData(joined.data(), int(joined.size()));
    if (!CheckAgainst(record, joined.data(), int(joined.size()))) m_nAnalysisRc = RC_REPLY_CHECK2;
    return true;
}
