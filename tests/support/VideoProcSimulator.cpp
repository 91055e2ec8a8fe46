/*
 * Plays the processor's side of the TCP link by cutting the received bytes into frames and
 * answering them from scripted records or a simulated flash. The device simulator m_sim owns the
 * sockets and calls Respond, which handles heartbeats, then a planned reset or loss, then flash
 * frames, then detects. Tests script and inspect from their own thread, so records, frames,
 * counters and flash are all touched under m_mutex. Multi-byte numbers in the frames are
 * little-endian.
 */
#include "VideoProcSimulator.h"

#include <algorithm>
#include <thread>

namespace fenxtest {

namespace {
void PutLe16(std::string& s, size_t at, size_t v) {
    s[at] = char(v & 0xFF);
    s[at + 1] = char((v >> 8) & 0xFF);
}
size_t Le16(const std::string& s, size_t at) {
    return size_t(uint8_t(s[at])) | (size_t(uint8_t(s[at + 1])) << 8);
}
}  // namespace

CVideoProcSimulator::CVideoProcSimulator(std::string ip, uint16_t tcpPort, uint16_t udpPort)
    : m_sim(std::move(ip), udpPort, tcpPort) {
    // m_sim takes the UDP port before the TCP port, the reverse of this constructor. The responder
    // holds this, so the object has to stay in place while m_sim can call it.
    m_sim.SetTcpResponder([this](const std::string& buffer, std::vector<std::string>& replies) {
        return Respond(buffer, replies);
    });
}

bool CVideoProcSimulator::Start(std::string* error) {
    return m_sim.Start(error);
}

void CVideoProcSimulator::Stop() {
    m_sim.Stop();
}

void CVideoProcSimulator::SetRecord(uint8_t kind, const std::string& block, int id,
                                    const std::string& selector) {
    SetRawReply(kind, Reply(block), id, selector);
}

void CVideoProcSimulator::SetRawReply(uint8_t kind, const std::string& bytes, int id,
                                      const std::string& selector) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Records are added and never replaced; Respond searches from the back, so a later one
    // overrides an earlier match.
    m_records.push_back({kind, id, selector, bytes});
}

void CVideoProcSimulator::AnswerEveryKind(bool on) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answerEveryKind = on;
}

std::vector<std::string> CVideoProcSimulator::Frames() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

bool CVideoProcSimulator::WaitFrames(size_t count, std::chrono::milliseconds timeout) const {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        {
            // The lock is dropped before the sleep, or Respond could not add the frames waited
            // for. The count is checked before the deadline, so a zero timeout still looks once.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_frames.size() >= count) return true;
        }
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

size_t CVideoProcSimulator::Heartbeats() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_heartbeats;
}

std::string CVideoProcSimulator::Block(uint8_t kind, const std::string& body,
                                       const std::string& head) {
    std::string b(32, '\0');
    // Replaces as many bytes as it inserts, so the head stays 32 bytes: a longer head is cut to
    // 24, a shorter one leaves zeros behind it.
    b.replace(8, std::min<size_t>(head.size(), 24), head.substr(0, 24));
    b += body;
    b[4] = char(kind);
    // Set after the body is added, as the length covers both: a 10-byte body gives 42, stored as
    // 2A 00.
    PutLe16(b, 6, b.size());
    return b;
}

std::string CVideoProcSimulator::WholeBlock(uint8_t kind, size_t size) {
    std::string b(size, '\0');
    if (size >= 8) {
        b[4] = char(kind);
        PutLe16(b, 6, size);
    }
    return b;
}

std::string CVideoProcSimulator::Reply(const std::string& block) {
    std::string r(8, '\0');
    r[0] = char(0xF1);
    // The length counts these 8 bytes too: a 32-byte block gives 40, stored as 28 00.
    PutLe16(r, 3, block.size() + 8);
    return r + block;
}

bool CVideoProcSimulator::DetectOf(const std::string& frame, uint8_t* kind, unsigned* id) {
    if (frame.size() < 16 || Le16(frame, 0) != 0x0001) return false;
    // Bit 0 of byte 9 moves the block from byte 16 to byte 48, so the kind is at byte 22 or 54.
    const size_t block = (uint8_t(frame[9]) & 1) ? 48 : 16;
    if (frame.size() < block + 7) return false;
    if (kind) *kind = uint8_t(frame[block + 6]);
    if (id) *id = unsigned(Le16(frame, 7));
    return true;
}

void CVideoProcSimulator::PokeFlash(uint32_t address, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (size_t i = 0; i < bytes.size(); ++i) m_flash[uint32_t(address + i)] = uint8_t(bytes[i]);
}

std::string CVideoProcSimulator::PeekFlash(uint32_t address, size_t n) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Flash is sparse: an address missing from the map counts as erased and reads 0xFF.
    std::string out(n, char(0xFF));
    for (size_t i = 0; i < n; ++i) {
        auto it = m_flash.find(uint32_t(address + i));
        if (it != m_flash.end()) out[i] = char(it->second);
    }
    return out;
}

void CVideoProcSimulator::ResetAtFrame(size_t frame) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_resetAt = long(frame);
}

void CVideoProcSimulator::LoseFrame(size_t frame) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loseAt = long(frame);
}

void CVideoProcSimulator::SilenceFlashReads(uint8_t child, int answered) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_flashReadsLeft[child] = answered;
}

// Bytes 0-22 of the payload, which starts at frame byte 16, hold the child, address and length; a
// shorter payload is ignored. Only reads produce a reply.
void CVideoProcSimulator::FlashFrame(const std::string& frame, std::vector<std::string>& replies) {
    const std::string p = frame.substr(16);
    if (p.size() < 23) return;
    auto le32 = [&p](size_t at) {
        return uint32_t(uint8_t(p[at])) | uint32_t(uint8_t(p[at + 1])) << 8 |
               uint32_t(uint8_t(p[at + 2])) << 16 | uint32_t(uint8_t(p[at + 3])) << 24;
    };
    const uint8_t child = uint8_t(p[14]);
    const uint32_t address = le32(15);
    const uint32_t length = le32(19);
    if (Le16(frame, 14) == 0x0001) {
        // The child alone decides the size of a read; the length in the request is not used.
        size_t n = 0;
        if (child == 67) n = 256;
        if (child == 68) n = 1024;
        if (!n) return;
        auto left = m_flashReadsLeft.find(child);
        // Each read uses up one of the allowed answers: with 2 set, two reads are answered and the
        // third finds 0. A child without an entry has no limit.
        if (left != m_flashReadsLeft.end() && left->second-- <= 0) return;
        std::string r(8, '\0');
        r[0] = 0x07;
        PutLe16(r, 3, n + 8);
        for (size_t i = 0; i < n; ++i) {
            auto it = m_flash.find(uint32_t(address + i));
            r += it != m_flash.end() ? char(it->second) : char(0xFF);
        }
        replies.push_back(r);
        return;
    }
    if (child == 36) {
        // Erasing removes the entries. The end is summed in 64 bits: address 0xFFFFFF00 plus
        // length 0x100 is 0x100000000, past the last address, so everything up to the map's end
        // goes; in 32 bits it would wrap to 0 and put the end before the start.
        m_flash.erase(m_flash.lower_bound(address),
                      uint64_t(address) + length > 0xFFFFFFFFu
                          ? m_flash.end()
                          : m_flash.lower_bound(uint32_t(address + length)));
    } else if (child == 133) {
        // Writes no more than the frame really carries, whatever length it states.
        const size_t n = std::min<size_t>(length, p.size() - 23);
        for (size_t i = 0; i < n; ++i) m_flash[uint32_t(address + i)] = uint8_t(p[23 + i]);
    }
}

// Returns how many bytes of buffer were used up, or 0 while the heartbeat or frame at its front is
// still incomplete.
size_t CVideoProcSimulator::Respond(const std::string& buffer, std::vector<std::string>& replies) {
    // The link's heartbeat: 99 99 00 08 and four zeros.
    if (buffer.size() >= 2 && uint8_t(buffer[0]) == 0x99 && uint8_t(buffer[1]) == 0x99) {
        if (buffer.size() < 8) return 0;
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_heartbeats;
        return 8;
    }
    if (buffer.size() < 5) return 0;
    const size_t length = Le16(buffer, 3);
    // A frame whose length cannot hold its own head: take what came.
    if (length < 5) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.push_back(buffer);
        return buffer.size();
    }
    if (buffer.size() < length) return 0;
    const std::string frame = buffer.substr(0, length);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Checked before the frame is recorded, so a reset or lost frame never enters m_frames and the
    // next one gets its number. Clearing the mark first keeps that next frame from being hit
    // again. With both marks on one number, the first frame is reset and the following one lost.
    if (m_resetAt >= 0 && size_t(m_resetAt) == m_frames.size()) {
        m_resetAt = -1;
        m_sim.ResetThisTcpConnection();
        return length;
    }
    if (m_loseAt >= 0 && size_t(m_loseAt) == m_frames.size()) {
        m_loseAt = -1;
        return length;
    }
    m_frames.push_back(frame);
    if (frame.size() >= 16 && Le16(frame, 0) == 0x0006) {
        FlashFrame(frame, replies);
        return length;
    }
    uint8_t kind = 0;
    unsigned id = 0;
    if (!DetectOf(frame, &kind, &id)) return length;
    const size_t block = (uint8_t(frame[9]) & 1) ? 48 : 16;
    // DetectOf vouches only for the block's first 7 bytes, so a 23-byte frame can end before byte
    // 34, where the selector is compared; the min keeps substr in range. The request is then empty
    // and matches only records with an empty selector.
    const std::string request = frame.substr(std::min(frame.size(), block + 18));
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        if (it->kind != kind || (it->id >= 0 && unsigned(it->id) != id)) continue;
        if (request.compare(0, it->selector.size(), it->selector) != 0) continue;
        replies.push_back(it->reply);
        return length;
    }
    // An empty body leaves just the 32-byte block head, 40 bytes with the frame head. Without this
    // switch an unscripted detect is recorded but gets no reply.
    if (m_answerEveryKind) replies.push_back(Reply(Block(kind, std::string())));
    return length;
}

}  // namespace fenxtest
