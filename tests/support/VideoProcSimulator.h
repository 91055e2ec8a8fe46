#pragma once
// A simulated video processor behind TCP 127.0.0.N:9999. Its frames carry
// their length in bytes 3-4; a detect frame (command word 0x0001) names the
// kind it asks for at its block's byte 6 and is answered with the record
// scripted for that kind, written by the test as bytes: the 8-byte head
// F1 00 00 <length> 00 00 00 and the reply block. Every frame is recorded.
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "DeviceSimulator.h"

namespace fenxtest {

class CVideoProcSimulator {
public:
    // udpPort: also answer the discovery probe there (see ExpectUdp); one
    // simulator per address, as the sockets of an address are held alone.
    explicit CVideoProcSimulator(std::string ip, uint16_t tcpPort = 9999, uint16_t udpPort = 0);
    bool Start(std::string* error = nullptr);
    void Stop();

    // Answers each detect of this kind to processor id (-1: any processor)
    // whose request block, from its byte 18, begins with selector. The
    // latest matching record wins. The reply is the whole block given;
    // raw replies go out as they stand (no head added).
    void SetRecord(uint8_t kind, const std::string& block, int id = -1,
                   const std::string& selector = std::string());
    void SetRawReply(uint8_t kind, const std::string& bytes, int id = -1,
                     const std::string& selector = std::string());

    // Whether a detect of a kind nothing is scripted for gets an empty
    // record list of that kind (a processor that has none of it) instead of
    // no answer at all.
    void AnswerEveryKind(bool on);

    // The next datagram must equal request; each reply goes back to it.
    void ExpectUdp(const std::string& request, std::vector<std::string> replies) {
        m_sim.ExpectUdp(request, std::move(replies));
    }

    // The flash of the processor's boards, behind the frames of command
    // word 0x0006: child 36 erases, child 133 writes (payload bytes 15-18
    // the address, 19-22 the length, data from 23); a read (frame bytes
    // 14-15 = 1) of child 67 answers 256 bytes, of child 68 1024 bytes,
    // behind the head 07 00 00 <length> 00 00 00. Erased bytes read 0xFF.
    void PokeFlash(uint32_t address, const std::string& bytes);
    std::string PeekFlash(uint32_t address, size_t n) const;
    // Reads of this child go unanswered once `answered` of them were.
    void SilenceFlashReads(uint8_t child, int answered);

    // Once: the frame that would be number `frame` (from 0, as Frames()
    // counts) is lost, and its connection is reset with it.
    void ResetAtFrame(size_t frame);
    // Once: the frame that would be number `frame` is lost and the
    // connection stays, as a datagram or a USB packet is lost.
    void LoseFrame(size_t frame);

    // Frames received, heartbeats left out, in order.
    std::vector<std::string> Frames() const;
    // Waits until at least count frames came in.
    bool WaitFrames(size_t count, std::chrono::milliseconds timeout) const;
    size_t Heartbeats() const;

    // A reply block: kind at byte 4, length at 6-7, body from byte 32 (the
    // bytes 8-31 given by head, zero-filled).
    static std::string Block(uint8_t kind, const std::string& body,
                             const std::string& head = std::string());
    // A processor-level block of exactly size bytes: kind and length set,
    // the fields placed by the test.
    static std::string WholeBlock(uint8_t kind, size_t size);
    // The frame head a processor puts before a reply block.
    static std::string Reply(const std::string& block);
    // Kind and processor of a detect frame; false for any other frame.
    static bool DetectOf(const std::string& frame, uint8_t* kind, unsigned* id);

private:
    struct SRecord {
        uint8_t kind;
        int id;
        std::string selector;
        std::string reply;
    };
    size_t Respond(const std::string& buffer, std::vector<std::string>& replies);
    // Under m_mutex.
    void FlashFrame(const std::string& frame, std::vector<std::string>& replies);

    CDeviceSimulator m_sim;
    mutable std::mutex m_mutex;
    std::vector<SRecord> m_records;
    std::vector<std::string> m_frames;
    size_t m_heartbeats = 0;
    bool m_answerEveryKind = false;
    std::map<uint32_t, uint8_t> m_flash;
    std::map<uint8_t, int> m_flashReadsLeft;
    long m_resetAt = -1;
    long m_loseAt = -1;
};

}  // namespace fenxtest
