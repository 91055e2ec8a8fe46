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
    b.replace(8, std::min<size_t>(head.size(), 24), head.substr(0, 24));
    b += body;
    b[4] = char(kind);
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
    PutLe16(r, 3, block.size() + 8);
    return r + block;
}

bool CVideoProcSimulator::DetectOf(const std::string& frame, uint8_t* kind, unsigned* id) {
    if (frame.size() < 16 || Le16(frame, 0) != 0x0001) return false;
    const size_t block = (uint8_t(frame[9]) & 1) ? 48 : 16;
    if (frame.size() < block + 7) return false;
    if (kind) *kind = uint8_t(frame[block + 6]);
    if (id) *id = unsigned(Le16(frame, 7));
    return true;
}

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
    m_frames.push_back(frame);
    uint8_t kind = 0;
    unsigned id = 0;
    if (!DetectOf(frame, &kind, &id)) return length;
    const size_t block = (uint8_t(frame[9]) & 1) ? 48 : 16;
    const std::string request = frame.substr(std::min(frame.size(), block + 18));
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        if (it->kind != kind || (it->id >= 0 && unsigned(it->id) != id)) continue;
        if (request.compare(0, it->selector.size(), it->selector) != 0) continue;
        replies.push_back(it->reply);
        return length;
    }
    if (m_answerEveryKind) replies.push_back(Reply(Block(kind, std::string())));
    return length;
}

}  // namespace fenxtest
