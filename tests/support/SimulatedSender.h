#pragma once
// A simulated sending device with a chain of receiving cards behind each of
// its output ports, on its own loopback address. It keeps what is written
// to it and answers from that state; every answer is laid out here byte by
// byte from the device's frame layouts, nothing of the engine is used.
//
// It answers the discovery probe (UDP 9099) and the sender's own link: for
// the Z family TCP 9999 (or the same UDP port, see `link`), for the S family
// the same UDP port. On it: the
// sender's detection (with the port areas last set), the cards' quick
// detection and detection (with the area last given to each), card flash
// and EEPROM reads and writes, and for the S family the settings with a
// sub-command and the sender's own flash; an S sender's detection reports
// the picture adjustment it was last sent. The Z family also keeps its
// layers, canvas, presets and port groups (reported in the detection and
// in the sender-specific blocks 19 and 20; a saved preset recalls the
// layers it saved), its inputs' cuts, EDID summaries, joint groups and
// balance (reported in the detection, set by their commands), the further
// sender-specific blocks of its model (split lines, test patterns, colour
// cube and curves, 3D LUT, frame rate, signal backup, peak brightness; the
// split-line, colour-cube, curve switch, frame-rate and dynamic-brightness
// settings reach them) and its own flash of target 1, where a
// project stored in the sender reads back and is reported valid once its check value is written.
// The cards keep calibration coefficients written page by page (brightness and chroma) and answer
// their read-back; they report no SDRAM transfer. Other card packets and sender commands are kept
// as they came. Model V is a video processor on TCP 9999 (see SimVideoProcessor.h for what it
// answers and keeps); its cards stand behind its first net ports.
#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SimCard.h"
#include "SimFaults.h"
#include "SimVideoProcessor.h"
#include "SimZState.h"

namespace fenxtest {

class CSimulatedSender {
public:
    struct SOptions {
        char model = 'Z';  // 'Z', 'S' or 'V' (a video processor)
        std::string ip = "127.0.0.2";
        unsigned ports = 1;
        unsigned cardsPerPort = 1;
        // Z family: the senders chained behind the one link, each with
        // ports and cards as above, its own state, flash and settings; only
        // the last one says that it ends the chain. Those behind the first
        // are named after it with their place ("Simulated sender 2"), and a
        // seeded state takes the seed plus the place.
        unsigned senders = 1;
        // When given, port p's chain is shortened to its entry's cards.
        std::vector<unsigned> chainOfPort;
        // Pixels of one card; a port's cards stand in a row.
        unsigned cardWidth = 128;
        unsigned cardHeight = 128;
        unsigned senderType = 0;  // 0: the family's own (Z 40, S 18 with six ports)
        // Z family: the link it is reached on, 'T' (TCP 9999) or 'U': its frames
        // as datagrams on the discovery port, the probe answer saying so (byte
        // 21 not 1) and the S detection answered with the Z family's mark.
        char link = 'T';
        // Z family: the name it reports (at most 63 bytes) and the inputs
        // that carry a signal, in its detection answer; none by default.
        std::string senderName = "Simulated sender";
        struct SInput {
            uint8_t board = 0x10;
            uint8_t kind = 16;  // 16 HDMI, 1 DVI
            uint16_t width = 1920;
            uint16_t height = 1080;
            float rate = 60;
        };
        std::vector<SInput> inputs;
        // What every card reports of itself.
        SSimCardLook card;
        // Not 0: the sender's own state (Z: its general blocks; S: its
        // detect-back block) drawn from this seed, every value a detection
        // reads neither zero nor a device's default; 0: a device's defaults
        // (the screen shown at full brightness).
        uint64_t stateSeed = 0;
        CSimFaults::SRates faults;
        bool verbose = false;  // a line on standard output per request
    };

    explicit CSimulatedSender(const SOptions& options);
    ~CSimulatedSender();
    CSimulatedSender(const CSimulatedSender&) = delete;
    CSimulatedSender& operator=(const CSimulatedSender&) = delete;

    // Parses "--model Z --ip 127.0.0.2 --link tcp|udp --cards 6x5 --chain N --type N --name TEXT
    // --input KIND:WxH@RATE --card-type N --card-version M.N
    // --card-temperature T --card-running-time MS --loss R --late R --dup R
    // --seed N --state-seed N --repeat-page N"; false with a message for
    // anything else.
    static bool ParseArguments(int argc, char** argv, SOptions* options, std::string* error);

    // Binds the sockets (the address must be in 127.0.0.0/8) and starts the
    // answering thread; false with a reason.
    bool Start(std::string* error);
    // Start on the first address of 127.0.88.2 to 127.0.88.250 that no
    // other simulator holds (each test case runs in a process of its own,
    // side by side); Options().ip names it.
    bool StartOnFreeAddress(std::string* error);
    void Stop();

    const SOptions& Options() const { return m_options; }
    // The sender type code it reports.
    unsigned SenderType() const;
    // Copies of what the cards keep, under the state lock; `sender`: the
    // place in the chain of the sender they stand behind.
    std::string CardFlash(unsigned port, unsigned card, unsigned page, size_t length,
                          unsigned sender = 0) const;
    std::string CardEeprom(unsigned port, unsigned card, uint32_t address, size_t length,
                           unsigned sender = 0) const;
    // Bytes of a card's information block, as it answers a detection.
    std::string CardInfo(unsigned port, unsigned card, size_t offset, size_t length,
                         unsigned sender = 0) const;
    std::string CardCoefficients(unsigned port, unsigned card, CSimCard::ECoefArea area,
                                 size_t length, unsigned sender = 0) const;
    std::string CardLastPacket(unsigned port, unsigned card, uint8_t code,
                               unsigned sender = 0) const;
    std::string CardLastPack(unsigned port, unsigned card, uint8_t code, uint8_t subKind,
                             unsigned sender = 0) const;
    // The last payload of a sender command byte, empty when none came.
    std::string SenderCommand(uint8_t command, unsigned sender = 0) const;
    // S family: the last whole frame the caller built itself, by its first
    // byte (not the framed settings, the detection or card frames).
    std::string SenderFrame(uint8_t first) const;
    // Bytes of the sender's own flash (0xFF where erased); on the Z family
    // its target 1, which holds the stored project.
    std::string SenderFlash(uint32_t address, size_t length, unsigned sender = 0) const;
    // Z family: a layer's 16 bytes as the detection reports them (source,
    // alpha, flags, x, y, width, height), the canvas (width, height), a
    // preset's 48 bytes (name, flag), the mask of saved presets, the port
    // groups as last set (count, then 16 of data and port mask).
    std::string Layer(unsigned index) const;
    std::string Canvas() const;
    std::string Preset(unsigned index) const;
    uint32_t PresetsSaved() const;
    std::string PortGroups() const;
    // Z family: a general block's data as kept (see CSimZState::General).
    std::string ZGeneral(uint8_t type, unsigned sender = 0) const;
    // S family: the detect-back block as it is answered now.
    std::string SDetectBlock() const;
    // Z family: the file of the project stored in the sender; false when
    // its area holds no whole image.
    bool SenderProject(std::string* file, unsigned sender = 0) const;
    // Requests taken so far, and those not understood.
    size_t Requests() const;
    std::vector<std::string> NotUnderstood() const;
    // Called with the bytes of each request as it is taken (a TCP frame or
    // a datagram), on the answering thread under the state lock; set it
    // before Start or while no request comes.
    void SetRequestObserver(std::function<void(const std::string&)> observer) {
        m_observer = std::move(observer);
    }
    // Model V: the processor and what it keeps; null for the other models.
    const CSimVideoProcessor* Processor() const { return m_processor.get(); }
    CSimVideoProcessor* Processor() { return m_processor.get(); }
    // Answers lost, delayed or repeated so far.
    size_t FaultyAnswers() { return m_faults.Faulty(); }
    // Of them: answers lost, and of those sent the late and the repeated.
    size_t LostAnswers() { return m_faults.Lost(); }
    size_t LateAnswers() { return m_faults.Late(); }
    size_t RepeatedAnswers() { return m_faults.Repeated(); }
    // Answers copied by the copy schedule of the rates.
    size_t CopiedAnswers() { return m_faults.Copied(); }
    // The page named for repeating was read (its answer goes out again
    // before the next one).
    bool PageRepeated() { return m_faults.PageRepeated(); }
    // The network turns: these rates from the next answer on.
    void SetFaults(const CSimFaults::SRates& rates) { m_faults.SetRates(rates); }
    // A device that goes silent in the middle of a job, at an event of its
    // own rather than at a time: after the n-th card write from now on (that
    // write kept), or at the n-th detection of the sender (that one not
    // answered), it takes and answers nothing more, as a device switched
    // off then; its sockets stay bound, a TCP link stays open and its
    // heartbeat is still echoed. A card write is a card packet that asks
    // for no answer; a video processor counts every frame it answers as a
    // detection (frames with no answer, its settings, go on being taken).
    // `sender`: the place in the chain of the one switched
    // off, its card writes and detections counted; the senders behind it
    // are cut off with it, those before it go on.
    enum class ESilentAt { kAfterCardWrite, kAtSenderDetection };
    void FallSilent(ESilentAt at, size_t n, unsigned sender = 0);
    // That sender answers nothing (it or one before it fell silent).
    bool IsSilent(unsigned sender = 0) const;
    // The network mended: no more faults, and back once the answers it
    // still delayed have gone out (or the simulator stopped), so that what
    // follows meets a sound network only.
    void Mend();

private:
    struct SOutgoing {
        std::chrono::steady_clock::time_point due;
        int fd;
        bool tcp;
        sockaddr_in to;
        std::string bytes;
    };
    struct SClient {
        int fd;
        std::string buffer;
    };

    void Run();
    void Say(const std::string& line) const;
    void HandleUdp();
    void HandleTcp(SClient& client);
    void HandleProcessorTcp(SClient& client);
    // The replies to one request, through the faults; readPage: the flash
    // page it read (see CSimFaults::SRates::repeatPage), -1 for none.
    void Queue(int fd, bool tcp, const sockaddr_in* to, const std::vector<std::string>& replies,
               int64_t readPage = -1);
    void SendDue();
    int MsUntilDue() const;

    // Answers built from the frame layouts; state under m_mutex.
    std::string ProbeAnswer() const;
    std::string ZDetectAnswer(unsigned sender) const;
    // A Z sender reached over UDP answering the S detection: its mark.
    static std::string ZMarkAnswer();
    void ZFrame(const std::string& frame, std::vector<std::string>& replies);
    // The senders of the chain a frame reaches: its bitmap, else its
    // sender field (0xFFFF all); those cut off left out.
    std::vector<unsigned> Addressed(const std::string& frame) const;
    bool CutOff(unsigned sender) const;
    // FallSilent at a detection: true when this one is the one.
    bool AtSilentDetection(unsigned sender);
    std::string SDetectAnswer() const;
    // S family: the detect-back block kept, a device's defaults or seeded.
    void SeedS();
    void SFrame(const std::string& frame, std::vector<std::string>& replies);
    // A flash command frame (AA, command, address); the answer, AA and the
    // status 3 (done), with the bytes of a read.
    std::string SFlashCommand(const std::string& frame);
    std::string SenderFlashLocked(uint32_t address, size_t length) const;
    // The 16-bit length of a reply head: little-endian on the Z family,
    // big-endian on the S family.
    std::string Length16(unsigned v) const;
    void CardPacket(unsigned sender, unsigned port, const std::string& packet, bool wantsReply,
                    std::vector<std::string>& replies);
    CSimCard* Card(unsigned sender, unsigned port, unsigned index);
    const CSimCard* Card(unsigned sender, unsigned port, unsigned index) const;

    // One sender of the chain (the S family and the processor have one).
    struct SMember {
        std::vector<std::unique_ptr<CSimCard>> cards;  // port by port
        std::map<uint8_t, std::string> commands;       // last payload by command
        CSimZState z;  // Z family: layers, presets, port groups, own flash
        // FallSilent: the events left until silence for each kind, 0 for none.
        size_t writesToSilence = 0;
        size_t detectionsToSilence = 0;
        bool silent = false;
    };

    SOptions m_options;
    CSimFaults m_faults;
    std::vector<SMember> m_members;  // by place in the chain, never resized
    std::unique_ptr<CSimVideoProcessor> m_processor;
    std::map<uint8_t, std::string> m_senderFrames;
    std::string m_sState;  // S family: the detect-back block
    // S family: the sender's own SPI flash, 256-byte pages by address.
    std::map<uint32_t, std::string> m_senderFlash;
    std::vector<std::string> m_notUnderstood;
    size_t m_requests = 0;
    std::function<void(const std::string&)> m_observer;
    // The flash page the request being answered reads, -1 for none.
    int64_t m_readPage = -1;
    mutable std::mutex m_mutex;

    int m_udp = -1;
    int m_tcpListen = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::vector<SClient> m_clients;
    std::vector<SOutgoing> m_outgoing;  // only the answering thread
    // The named page's answer, sent again just before the next answer on
    // that socket (only the answering thread).
    std::vector<std::string> m_repeat;
    int m_repeatFd = -1;
    // The copy schedule: no answer on that socket goes out before then
    // (only the answering thread).
    std::map<int, std::chrono::steady_clock::time_point> m_nextNotBefore;
    std::atomic<size_t> m_waiting{0};  // m_outgoing's size, for Mend
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

}  // namespace fenxtest
