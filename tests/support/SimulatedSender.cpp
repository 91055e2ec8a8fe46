#include "SimulatedSender.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fenxtest {

namespace {

std::string Le16(unsigned v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)};
}
unsigned Le16At(const std::string& s, size_t at) {
    return s.size() < at + 2 ? 0 : unsigned(uint8_t(s[at])) | unsigned(uint8_t(s[at + 1])) << 8;
}
unsigned Be16At(const std::string& s, size_t at) {
    return s.size() < at + 2 ? 0 : unsigned(uint8_t(s[at])) << 8 | unsigned(uint8_t(s[at + 1]));
}

// A block of the Z detection answer: four unused bytes, the type, one
// unused byte, the block length (header included), the data.
std::string ZBlock(uint8_t type, const std::string& data) {
    return std::string(4, '\0') + char(type) + '\0' + Le16(unsigned(data.size()) + 8) + data;
}

// A Z reply frame: the reply code, 0, the total length, then the body.
std::string ZReply(uint8_t code, const std::string& body) {
    return std::string{char(code), '\0'} + Le16(unsigned(body.size()) + 4) + body;
}

// The inputs: their count, then 21 bytes each: the board, 1 when a signal
// is there, its kind, three unused words, width and height, one unused
// word, the frame rate as a little-endian float, the scan flags, a spare.
std::string InputsBlock(const std::vector<CSimulatedSender::SOptions::SInput>& inputs) {
    const size_t n = std::min<size_t>(inputs.size(), 255);
    std::string data(1, char(n));
    for (size_t k = 0; k < n; ++k) {
        const CSimulatedSender::SOptions::SInput& in = inputs[k];
        std::string e(21, '\0');
        e[0] = char(in.board);
        e[1] = 1;
        e[2] = char(in.kind);
        e.replace(9, 2, Le16(in.width));
        e.replace(11, 2, Le16(in.height));
        uint32_t bits = 0;
        static_assert(sizeof bits == sizeof in.rate, "a 32-bit float");
        std::memcpy(&bits, &in.rate, sizeof bits);
        e.replace(15, 4, Le16(bits & 0xFFFF) + Le16(bits >> 16));
        data += e;
    }
    return data;
}

bool ParseDouble(const char* text, double* out) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (!end || *end || v < 0 || v > 1) return false;
    *out = v;
    return true;
}

}  // namespace

CSimulatedSender::CSimulatedSender(const SOptions& options)
    : m_options(options), m_faults(options.faults) {
    // Only the Z family is chained here.
    if (m_options.model != 'Z' || m_options.senders < 1) m_options.senders = 1;
    m_members.resize(m_options.senders);
    for (unsigned s = 0; s < m_options.senders; ++s) {
        SMember& m = m_members[s];
        for (unsigned p = 0; p < m_options.ports; ++p)
            for (unsigned c = 0; c < m_options.cardsPerPort; ++c)
                m.cards.emplace_back(
                    new CSimCard(p, c, m_options.cardWidth, m_options.cardHeight, m_options.card));
        if (m_options.model == 'Z' && m_options.stateSeed)
            m.z.Seed(m_options.stateSeed + s, SenderType());
    }
    // A processor's cards stand behind its first net ports.
    if (m_options.model == 'V')
        m_processor.reset(new CSimVideoProcessor(&m_members[0].cards, &m_mutex));
    if (m_options.model == 'S') SeedS();
}

CSimulatedSender::~CSimulatedSender() {
    Stop();
}

bool CSimulatedSender::ParseArguments(int argc, char** argv, SOptions* o, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--verbose") {
            o->verbose = true;
            continue;
        }
        if (i + 1 >= argc) {
            *error = "missing value after " + a;
            return false;
        }
        const char* v = argv[++i];
        if (a == "--model") {
            if (std::strcmp(v, "Z") != 0 && std::strcmp(v, "S") != 0 && std::strcmp(v, "V") != 0) {
                *error = std::string("unknown or not imitated model: ") + v + " (Z, S and V are)";
                return false;
            }
            o->model = v[0];
        } else if (a == "--ip") {
            o->ip = v;
        } else if (a == "--link") {
            if (std::strcmp(v, "tcp") != 0 && std::strcmp(v, "udp") != 0) {
                *error = std::string("--link wants tcp or udp: ") + v;
                return false;
            }
            o->link = v[0] == 'u' ? 'U' : 'T';
        } else if (a == "--chain") {
            char* end = nullptr;
            const unsigned long n = std::strtoul(v, &end, 10);
            if (!end || *end || !*v || n < 1 || n > 32) {
                *error = std::string("--chain wants the senders of the chain, 1 to 32: ") + v;
                return false;
            }
            o->senders = unsigned(n);
        } else if (a == "--cards") {
            unsigned ports = 0, cards = 0;
            char x = 0, tail = 0;
            if (std::sscanf(v, "%u%c%u%c", &ports, &x, &cards, &tail) != 3 || x != 'x' ||
                ports < 1 || ports > 44 || cards > 2048) {
                *error = std::string("--cards wants PORTSxCARDS (1-44 ports, 0-2048 cards): ") + v;
                return false;
            }
            o->ports = ports;
            o->cardsPerPort = cards;
        } else if (a == "--type") {
            o->senderType = unsigned(std::strtoul(v, nullptr, 10)) & 0xFF;
        } else if (a == "--name") {
            o->senderName = v;
        } else if (a == "--input") {
            // KIND:WIDTHxHEIGHT@RATE, the kind 16 for HDMI or 1 for DVI.
            unsigned kind = 0, w = 0, h = 0;
            float rate = 0;
            char tail = 0;
            if (std::sscanf(v, "%u:%ux%u@%f%c", &kind, &w, &h, &rate, &tail) != 4 || kind > 255 ||
                w > 65535 || h > 65535 || !(rate > 0 && rate <= 1000)) {
                *error = std::string("--input wants KIND:WIDTHxHEIGHT@RATE: ") + v;
                return false;
            }
            CSimulatedSender::SOptions::SInput in;
            in.board = uint8_t(kind);
            in.kind = uint8_t(kind);
            in.width = uint16_t(w);
            in.height = uint16_t(h);
            in.rate = rate;
            o->inputs.push_back(in);
        } else if (a == "--card-type") {
            o->card.type = unsigned(std::strtoul(v, nullptr, 10)) & 0xFF;
        } else if (a == "--card-version") {
            unsigned major = 0, minor = 0;
            char tail = 0;
            if (std::sscanf(v, "%u.%u%c", &major, &minor, &tail) != 2 || major > 255 ||
                minor > 255) {
                *error = std::string("--card-version wants MAJOR.MINOR: ") + v;
                return false;
            }
            o->card.versionMajor = major;
            o->card.versionMinor = minor;
        } else if (a == "--card-temperature") {
            char* end = nullptr;
            const double t = std::strtod(v, &end);
            if (!end || *end || !(t > -127 && t < 127)) {
                *error = std::string("--card-temperature wants degrees from -127 to 127: ") + v;
                return false;
            }
            o->card.temperature = t;
        } else if (a == "--card-running-time") {
            o->card.runningTime = uint32_t(std::strtoul(v, nullptr, 10));
        } else if (a == "--loss" || a == "--late" || a == "--dup") {
            double* rate = a == "--loss"   ? &o->faults.loss
                           : a == "--late" ? &o->faults.late
                                           : &o->faults.dup;
            if (!ParseDouble(v, rate)) {
                *error = a + " wants a rate from 0 to 1: " + v;
                return false;
            }
        } else if (a == "--repeat-page") {
            char* end = nullptr;
            const unsigned long long page = std::strtoull(v, &end, 0);
            if (!end || *end || !*v || page > 0xFFFFFFull) {
                *error = std::string("--repeat-page wants a flash page from 0 to 16777215: ") + v;
                return false;
            }
            o->faults.repeatPage = int64_t(page);
        } else if (a == "--state-seed") {
            o->stateSeed = std::strtoull(v, nullptr, 10);
        } else if (a == "--seed") {
            o->faults.seed = std::strtoull(v, nullptr, 10);
        } else {
            *error = "unknown option " + a;
            return false;
        }
    }
    if (o->senders > 1 && o->model != 'Z') {
        *error = "--chain is for the Z family only";
        return false;
    }
    if (o->link == 'U' && o->model != 'Z') {
        *error = "--link is for the Z family only";
        return false;
    }
    return true;
}

unsigned CSimulatedSender::SenderType() const {
    if (m_options.senderType) return m_options.senderType;
    return m_options.model == 'S' ? 18 : 40;
}

std::string CSimulatedSender::Length16(unsigned v) const {
    return m_options.model == 'S' ? std::string{char((v >> 8) & 0xFF), char(v & 0xFF)} : Le16(v);
}

bool CSimulatedSender::Start(std::string* error) {
    auto fail = [&](const std::string& why) {
        const int e = errno;
        if (error) *error = why + ": " + std::strerror(e);
        Stop();
        errno = e;  // the caller may try another address
        return false;
    };
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    if (inet_pton(AF_INET, m_options.ip.c_str(), &addr.sin_addr) != 1 ||
        (ntohl(addr.sin_addr.s_addr) >> 24) != 127) {
        errno = EINVAL;
        return fail("the address must be in 127.0.0.0/8");
    }
    const int one = 1;
    m_udp = socket(AF_INET, SOCK_DGRAM, 0);
    if (m_udp < 0) return fail("udp socket");
    // Not shared: a second simulator on the address would take half the
    // datagrams.
    addr.sin_port = htons(9099);
    if (bind(m_udp, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) return fail("udp bind");
    // An S-family sender, or a Z one over UDP, is reached on the discovery
    // port alone.
    if (m_options.model != 'S' && m_options.link != 'U') {
        m_tcpListen = socket(AF_INET, SOCK_STREAM, 0);
        if (m_tcpListen < 0) return fail("tcp socket");
        setsockopt(m_tcpListen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        addr.sin_port = htons(9999);
        if (bind(m_tcpListen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0)
            return fail("tcp bind");
        if (listen(m_tcpListen, 8) != 0) return fail("tcp listen");
    }
    int fds[2];
    if (pipe(fds) != 0) return fail("pipe");
    m_wakeRead = fds[0];
    m_wakeWrite = fds[1];
    m_stop = false;
    m_thread = std::thread([this] { Run(); });
    return true;
}

bool CSimulatedSender::StartOnFreeAddress(std::string* error) {
    for (unsigned last = 2; last <= 250; ++last) {
        m_options.ip = "127.0.88." + std::to_string(last);
        if (Start(error)) return true;
        if (errno != EADDRINUSE) return false;
    }
    return false;
}

void CSimulatedSender::Mend() {
    m_faults.SetRates({});
    // Each delayed answer is due within the longest delay: the wait ends.
    while (m_waiting > 0 && !m_stop && m_thread.joinable())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void CSimulatedSender::FallSilent(ESilentAt at, size_t n, unsigned sender) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (sender >= m_members.size()) return;
    SMember& m = m_members[sender];
    (at == ESilentAt::kAfterCardWrite ? m.writesToSilence : m.detectionsToSilence) = n;
}

bool CSimulatedSender::IsSilent(unsigned sender) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return CutOff(sender);
}

bool CSimulatedSender::CutOff(unsigned sender) const {
    if (sender >= m_members.size()) return true;
    for (unsigned s = 0; s <= sender; ++s)
        if (m_members[s].silent) return true;
    return false;
}

void CSimulatedSender::Stop() {
    m_stop = true;
    if (m_thread.joinable()) {
        const char c = 'q';
        (void)!write(m_wakeWrite, &c, 1);
        m_thread.join();
    }
    for (int* fd : {&m_udp, &m_tcpListen, &m_wakeRead, &m_wakeWrite}) {
        if (*fd >= 0) close(*fd);
        *fd = -1;
    }
    for (const SClient& c : m_clients) close(c.fd);
    m_clients.clear();
    m_outgoing.clear();
}

void CSimulatedSender::Say(const std::string& line) const {
    if (!m_options.verbose) return;
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

CSimCard* CSimulatedSender::Card(unsigned sender, unsigned port, unsigned index) {
    if (sender >= m_members.size() || port >= m_options.ports || index >= m_options.cardsPerPort)
        return nullptr;
    return m_members[sender].cards[port * m_options.cardsPerPort + index].get();
}

const CSimCard* CSimulatedSender::Card(unsigned sender, unsigned port, unsigned index) const {
    return const_cast<CSimulatedSender*>(this)->Card(sender, port, index);
}

std::string CSimulatedSender::CardFlash(unsigned port, unsigned card, unsigned page, size_t length,
                                        unsigned sender) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const CSimCard* c = Card(sender, port, card);
    return c ? c->Flash(page, length) : std::string();
}

std::string CSimulatedSender::CardEeprom(unsigned port, unsigned card, uint32_t address,
                                         size_t length, unsigned sender) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const CSimCard* c = Card(sender, port, card);
    return c ? c->Eeprom(address, length) : std::string();
}

std::string CSimulatedSender::CardInfo(unsigned port, unsigned card, size_t offset, size_t length,
                                       unsigned sender) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const CSimCard* c = Card(sender, port, card);
    return c && offset < c->Info().size() ? c->Info().substr(offset, length) : std::string();
}

std::string CSimulatedSender::CardCoefficients(unsigned port, unsigned card,
                                               CSimCard::ECoefArea area, size_t length,
                                               unsigned sender) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const CSimCard* c = Card(sender, port, card);
    return c ? c->Coefficients(area, length) : std::string();
}

std::string CSimulatedSender::CardLastPacket(unsigned port, unsigned card, uint8_t code,
                                             unsigned sender) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const CSimCard* c = Card(sender, port, card);
    return c ? c->LastPacket(code) : std::string();
}

std::string CSimulatedSender::CardLastPack(unsigned port, unsigned card, uint8_t code,
                                           uint8_t subKind, unsigned sender) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const CSimCard* c = Card(sender, port, card);
    return c ? c->LastPack(code, subKind) : std::string();
}

std::string CSimulatedSender::SenderCommand(uint8_t command, unsigned sender) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (sender >= m_members.size()) return std::string();
    const auto& commands = m_members[sender].commands;
    const auto it = commands.find(command);
    return it == commands.end() ? std::string() : it->second;
}

std::string CSimulatedSender::SenderFrame(uint8_t first) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_senderFrames.find(first);
    return it == m_senderFrames.end() ? std::string() : it->second;
}

size_t CSimulatedSender::Requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<std::string> CSimulatedSender::NotUnderstood() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_notUnderstood;
}

std::string CSimulatedSender::ProbeAnswer() const {
    // EA, byte 4 1; byte 21 the link (1 TCP), byte 22 the kind (0 sender).
    std::string a(64, '\0');
    a[0] = char(0xEA);
    a[4] = 1;
    a[21] = m_options.model == 'Z' && m_options.link != 'U' ? 1 : 0;
    a[22] = 0;
    return a;
}

std::string CSimulatedSender::ZDetectAnswer(unsigned sender) const {
    const SMember& m = m_members[sender];
    // Identity: type, version 1.0 (major in the high byte), one program
    // entry: the stored project (type 1), bit 0 of its status when valid.
    std::string ident(9 + 20, '\0');
    ident[0] = char(SenderType());
    ident[1] = 0;
    ident[2] = 1;
    ident[3] = 1;
    ident[9] = m.z.ProjectValid() ? 1 : 0;
    ident[10] = 1;
    // Names: the sender's, zero-terminated in its 64 bytes.
    std::string names(130, '\0');
    const std::string name =
        (sender ? m_options.senderName + " " + std::to_string(sender + 1) : m_options.senderName)
            .substr(0, 63);
    names.replace(0, name.size(), name);
    // Status as kept; word 0 bit 6 set on the last sender of the chain
    // alone, the port count.
    std::string status = m.z.General(3);
    const bool last = sender + 1 == m_members.size();
    status[0] = char(last ? status[0] | 1 << 6 : status[0] & ~(1 << 6));
    // A chain is walked sender by sender: its senders claim no network
    // control (word 0 bit 9), which a star network's members report.
    if (m_members.size() > 1) status[1] = char(status[1] & ~(1 << 1));
    status[24] = char(m_options.ports);
    status[65] = char(CSimZState::kProjectAreaStart);
    status[66] = char(CSimZState::kProjectAreaSize);
    std::string areas, ports;
    ports.push_back(char(m_options.ports));
    ports.push_back('\0');  // no fibre ports
    // The port areas last set (command 0x29: 44 of x, y, width, height as
    // little-endian words), else a port's cards in a row of their own.
    const auto set = m.commands.find(0x29);
    for (unsigned p = 0; p < m_options.ports; ++p) {
        if (set != m.commands.end() && set->second.size() >= 8 * (p + 1))
            areas += set->second.substr(8 * p, 8);
        else
            areas += Le16(0) + Le16(p * m_options.cardHeight) +
                     Le16(m_options.cardsPerPort * m_options.cardWidth) +
                     Le16(m_options.cardsPerPort ? m_options.cardHeight : 0);
        ports += Le16(0);
        ports.push_back(m_options.cardsPerPort ? 1 : 0);  // bit 0: cards connected
    }
    std::string blocks = ZBlock(1, ident) + ZBlock(2, names) + ZBlock(3, status) +
                         ZBlock(6, areas) + ZBlock(7, ports) + ZBlock(10, m.z.LayersBlock());
    for (uint8_t type : {5, 9, 11, 12, 13, 14, 15, 17, 33, 41})
        blocks += ZBlock(type, m.z.General(type));
    // The inputs given, else those seeded; none by default.
    const std::string inputs =
        m_options.inputs.empty() ? m.z.General(8) : InputsBlock(m_options.inputs);
    if (!inputs.empty()) blocks += ZBlock(8, inputs);
    return ZReply(0xF1, blocks);
}

std::string CSimulatedSender::ZMarkAnswer() {
    // AA 00, the length (16) little-endian, the mark "ZFNXSEND" at 4 to 11.
    std::string a = std::string{char(0xAA), '\0'} + Le16(16) + "ZFNXSEND";
    a.resize(16, '\0');
    return a;
}

void CSimulatedSender::CardPacket(unsigned sender, unsigned port, const std::string& p,
                                  bool wantsReply, std::vector<std::string>& replies) {
    SMember& member = m_members[sender];
    if (p.size() < 5) {
        m_notUnderstood.push_back("short card packet");
        return;
    }
    // Card commands carry the receiver at bytes 3-4; parameter packs carry
    // their sub-kind there and reach every card of the port.
    const unsigned rcv = CSimCard::HasReceiverField(uint8_t(p[0])) ? Be16At(p, 3) : 0xFFFF;
    const uint8_t code = uint8_t(p[0]);
    if (code == 7 && rcv == 0xFFFF && p.size() >= 8 && p[6] == 1) {
        // Quick detection: one 64-byte record per card with the bytes of
        // the requested addresses from byte 9, then one without answer.
        const auto& chain = m_options.chainOfPort;
        const unsigned n = port < chain.size() ? chain[port] : m_options.cardsPerPort;
        for (unsigned c = 0; port < m_options.ports && c < std::min(n, m_options.cardsPerPort);
             ++c) {
            const std::string bytes = Card(sender, port, c)->QuickDetectBytes(p);
            std::string r = std::string{char(0xEE), '\0'} + Length16(64) + char(0x38) + '\0' +
                            '\0' + char(1) + char(bytes.size()) + bytes;
            r.resize(64, '\0');
            replies.push_back(r);
        }
        Say("quick detection of port " + std::to_string(port));
        std::string last = std::string{char(0xEE), '\0'} + Length16(64) + char(0x38);
        last.resize(64, '\0');
        replies.push_back(last);
        return;
    }
    // Port 255 reaches every port, receiver 0xFFFF every card of a port;
    // such packets get no answer.
    std::vector<CSimCard*> cards;
    const bool everyPort = port == 0xFF;
    if (rcv == 0xFFFF || everyPort) {
        for (const auto& card : member.cards)
            if ((everyPort || card->Port() == port) && (rcv == 0xFFFF || card->Index() == rcv))
                cards.push_back(card.get());
    } else if (CSimCard* card = Card(sender, port, rcv)) {
        cards.push_back(card);
    }
    const size_t repliesBefore = replies.size();
    // A flash read (packet 6 or 38, operation 0x44 at 5, the page at 7-8).
    if ((code == 6 || code == 38) && p.size() >= 10 && uint8_t(p[5]) == 0x44)
        m_readPage = int64_t(uint8_t(p[7])) << 8 | uint8_t(p[8]);
    // A card that is not there says nothing, as on the wire.
    for (CSimCard* card : cards) {
        std::string answer;
        if (!card->Take(p, &answer)) m_notUnderstood.push_back("card packet");
        if (m_options.verbose) {
            char line[80];
            std::snprintf(line, sizeof line, "card %u/%u/%u: packet %02X of %zu bytes", sender,
                          card->Port(), card->Index(), code, p.size());
            Say(line);
        }
        if (!wantsReply || answer.empty() || rcv == 0xFFFF || everyPort) continue;
        // EE 00, length, twelve zero bytes, the read's number, the answer.
        const std::string body = std::string(12, '\0') + char(code == 7 ? 0x08 : 0x09) + answer;
        replies.push_back(std::string{char(0xEE), '\0'} + Length16(unsigned(body.size()) + 4) +
                          body);
    }
    if (replies.size() == repliesBefore && member.writesToSilence > 0 &&
        --member.writesToSilence == 0)
        member.silent = true;
}

bool CSimulatedSender::AtSilentDetection(unsigned sender) {
    SMember& m = m_members[sender];
    if (m.detectionsToSilence == 0 || --m.detectionsToSilence > 0) return false;
    m.silent = true;
    return true;
}

std::vector<unsigned> CSimulatedSender::Addressed(const std::string& f) const {
    const unsigned id = Le16At(f, 4);
    const bool bitmap = f.size() >= 48 && (f[7] & 1);
    std::vector<unsigned> out;
    // A sender alone takes what comes, whatever it names, as before chains.
    if (m_members.size() == 1) {
        if (!CutOff(0)) out.push_back(0);
        return out;
    }
    for (unsigned s = 0; s < m_members.size(); ++s) {
        const bool named =
            bitmap ? (uint8_t(f[16 + s / 8]) >> (s % 8)) & 1 : id == 0xFFFF || id == s;
        if (named && !CutOff(s)) out.push_back(s);
    }
    return out;
}

void CSimulatedSender::ZFrame(const std::string& f, std::vector<std::string>& replies) {
    const uint8_t command = uint8_t(f[0]);
    const unsigned sender = Le16At(f, 4);
    const bool bitmap = f.size() > 7 && (f[7] & 1);
    const size_t payloadAt = bitmap ? 48 : 16;
    // One sender of the chain, the one the frame names, when it is there
    // and not cut off.
    const bool one = sender < m_members.size() && !CutOff(sender);
    if (command == 0x01) {
        // Detection of the sender at a place in the chain.
        if (!one || f.size() < 18) return;
        SMember& m = m_members[sender];
        Say("detection of sender " + std::to_string(sender) + ", kind " +
            std::to_string(uint8_t(f[16])));
        if (f[16] == 0) {
            if (AtSilentDetection(sender)) return;
            replies.push_back(ZDetectAnswer(sender));
        } else if (f[16] == 19) {
            replies.push_back(ZReply(0xF1, ZBlock(19, m.z.PresetsBlock())));
        } else if (f[16] == 20) {
            replies.push_back(ZReply(0xF1, ZBlock(20, m.z.PortGroupsBlock())));
        } else if (f[16] == 41 || CSimZState::SpecificSize(uint8_t(f[16]))) {
            // The balance and the larger models' blocks, as kept.
            replies.push_back(ZReply(0xF1, ZBlock(uint8_t(f[16]), m.z.General(uint8_t(f[16])))));
        } else {
            // The other sender-specific information asked for, by its
            // block type: empty.
            replies.push_back(ZReply(0xF1, ZBlock(uint8_t(f[16]), std::string(64, '\0'))));
        }
        return;
    }
    if (command == 0x06) {
        // The sender's own flash; reads answer 07 with the bytes.
        if (!one) return;
        if (f.size() < 26) {
            m_notUnderstood.push_back("short flash command");
            return;
        }
        std::string read;
        // A read (0x43 or 0x44 at 17): the address at 18-21.
        if (uint8_t(f[17]) == 0x43 || uint8_t(f[17]) == 0x44)
            m_readPage = int64_t(Le16At(f, 18) | Le16At(f, 20) << 16) >> 8;
        if (!m_members[sender].z.TakeFlash(f.substr(16), &read))
            m_notUnderstood.push_back("flash command " + std::to_string(uint8_t(f[17])));
        if (!read.empty()) replies.push_back(ZReply(0x07, read));
        Say("flash command " + std::to_string(uint8_t(f[17])) + " of sender " +
            std::to_string(sender));
        return;
    }
    if (command == 0xCD) {
        if (f.size() < 20) return;
        const unsigned port = uint8_t(f[6]);
        const bool wantsReply = Le16At(f, 14) >= 1;
        // The sender field alone names the senders of a port frame.
        const std::string packet = f.substr(16, f.size() - 20);
        if (sender == 0xFFFF) {
            for (unsigned s = 0; s < m_members.size(); ++s)
                if (!CutOff(s)) CardPacket(s, port, packet, wantsReply, replies);
        } else if (one) {
            CardPacket(sender, port, packet, wantsReply, replies);
        }
        return;
    }
    if (f.size() >= payloadAt) {
        for (unsigned s : Addressed(f)) {
            m_members[s].commands[command] = f.substr(payloadAt);
            m_members[s].z.TakeSetting(command, f.substr(payloadAt));
        }
    }
    if (m_options.verbose) {
        char line[64];
        std::snprintf(line, sizeof line, "sender command %02X of %zu bytes", command, f.size());
        Say(line);
    }
}

void CSimulatedSender::SeedS() {
    // The detect-back block, 512 bytes from AA; byte 1 (at most 15) says
    // nothing more is to be asked. A device's defaults: the screen shown
    // (0x24), full brightness (0x25), 6500 K (0xFF 0xFF).
    std::string& a = m_sState;
    a.assign(512, '\0');
    a[0] = char(0xAA);
    a[0x02] = 3;  // FPGA 3.10
    a[0x03] = 10;
    a[0x70] = 1;  // ARM 1.0
    a[0x24] = 1;
    a[0x25] = char(0xFF);
    a[0x2F] = a[0x30] = char(0xFF);
    // The picture adjustment at 0x171: mode, hue, saturation, brightness
    // compensation and contrast, as the setting sends them (little-endian,
    // floats in single precision); a device's own are those its factory
    // reset sends: off, 0.0, 1.0, 0, 1.0.
    auto picture = [&a](uint8_t mode, float hue, float saturation, int32_t comp, float contrast) {
        uint32_t v[4];
        std::memcpy(&v[0], &hue, 4);
        std::memcpy(&v[1], &saturation, 4);
        std::memcpy(&v[2], &comp, 4);
        std::memcpy(&v[3], &contrast, 4);
        a[0x171] = char(mode);
        for (unsigned k = 0; k < 16; ++k) a[0x172 + k] = char(v[k / 4] >> (8 * (k % 4)));
    };
    picture(0, 0.0f, 1.0f, 0, 1.0f);
    if (!m_options.stateSeed) return;
    uint64_t x = m_options.stateSeed;
    auto byte = [&x](unsigned from, unsigned to) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return char(from + (z ^ (z >> 31)) % (to - from + 1));
    };
    a[0x24] = 0;              // black
    a[0x25] = byte(20, 240);  // brightness
    a[0x28] = 1;              // better grey
    const unsigned kelvin = 3000 + 100 * unsigned(uint8_t(byte(1, 60)));
    a[0x2F] = char(kelvin >> 8);
    a[0x30] = char(kelvin & 0xFF);
    a[0x72] = 1;           // zero delay
    a[0x73] = byte(1, 2);  // 10 or 12 bits
    a[0x74] = 0x01;        // genlock is the sync source
    a[0x87] = 1;           // screen locked
    // The page's steps: hue a quarter step within ±30, saturation and
    // contrast whole quarters of 0 to 2 (exact in single precision and whole
    // percents), the compensation within ±30; none zero or the default.
    auto quarters = [&byte]() {
        const int k = 1 + uint8_t(byte(0, 5));   // 1 to 6
        return float(k < 4 ? k : k + 1) / 4.0f;  // 0.25 to 1.75, not 1.0
    };
    auto sign = [&byte]() { return uint8_t(byte(0, 1)) ? 1 : -1; };
    const int hueSign = sign();
    const float hue = float(hueSign * (1 + uint8_t(byte(0, 119)))) / 4.0f;
    const int compSign = sign();
    const int comp = compSign * (1 + uint8_t(byte(0, 29)));
    const float saturation = quarters();
    const float contrast = quarters();
    picture(1, hue, saturation, comp, contrast);
}

std::string CSimulatedSender::SDetectAnswer() const {
    std::string a = m_sState;
    a[0x50] = 0x33;  // the type byte that follows is valid
    a[0x51] = char(SenderType());
    a[0x8A] = 1;  // the last sender of the cascade
    // Port areas, x, y, width, height as little-endian words: ports 0 to 3
    // from 0x04, ports 4 and 5 from 0x161; a port's cards stand in a row.
    // The areas last set (sub-command 0xA7: from byte 7, six of y,
    // height, x, width in the same order) replace them.
    static const unsigned kAreaAt[6] = {0x04, 0x0C, 0x14, 0x1C, 0x161, 0x169};
    const auto set = m_senderFrames.find(0x99);
    const bool areasSet = set != m_senderFrames.end() && set->second.size() >= 7 + 48 &&
                          uint8_t(set->second[4]) == 0xA7;
    for (unsigned p = 0; p < std::min(m_options.ports, 6u); ++p) {
        const unsigned at = kAreaAt[p];
        if (areasSet) {
            a.replace(at, 8, set->second, 7 + 8 * p, 8);
            continue;
        }
        const unsigned w = m_options.cardsPerPort * m_options.cardWidth;
        const unsigned h = m_options.cardsPerPort ? m_options.cardHeight : 0;
        a.replace(at + 4, 2, Le16(0));                     // x
        a.replace(at, 2, Le16(p * m_options.cardHeight));  // y
        a.replace(at + 6, 2, Le16(w));                     // width
        a.replace(at + 2, 2, Le16(h));                     // height
    }
    return a;
}

void CSimulatedSender::SFrame(const std::string& f, std::vector<std::string>& replies) {
    const uint8_t first = uint8_t(f[0]);
    if (first == 0xAA && f.size() >= 3 && uint8_t(f[1]) == 0x44 && (f[2] & 0x0F) == 6) {
        // The last flash operation's result: done, with the sender nibble.
        std::string a(8, '\0');
        a[0] = char(0xAA);
        a[1] = char((uint8_t(f[2]) & 0xF0) | 0x03);
        replies.push_back(a);
        return;
    }
    if (first == 0xAA && f.size() >= 262 && uint8_t(f[1]) != 0x44) {
        replies.push_back(SFlashCommand(f));
        return;
    }
    if (first == 0xAA && f.size() >= 3 && uint8_t(f[1]) == 0x44) {
        // Detection of the sender at a cascade position (high nibble of
        // byte 2): one sender only.
        Say("detection of the sender at position " + std::to_string(uint8_t(f[2]) >> 4));
        if (AtSilentDetection(0)) return;
        if ((uint8_t(f[2]) >> 4) == 0) replies.push_back(SDetectAnswer());
        return;
    }
    if (first == 0xCC && f.size() >= 8) {
        // To the cards of a port: sender and port in byte 1, length 2-3.
        const unsigned total = Be16At(f, 2);
        if ((uint8_t(f[1]) >> 4) != 0 || total < 8 || total > f.size()) return;
        CardPacket(0, uint8_t(f[1]) & 0x0F, f.substr(4, total - 8), true, replies);
        return;
    }
    if (first == 0xCD && f.size() >= 9) {
        // Sender at 1, port at 2, length 3-4, the packet from 5.
        const unsigned total = Be16At(f, 3);
        if (f[1] != 0 || total < 9 || total > f.size()) return;
        CardPacket(0, uint8_t(f[2]), f.substr(5, total - 9), true, replies);
        return;
    }
    if (first == 0x98 && f.size() >= 42) {
        // A framed setting: command byte 4, the payload from 41 before the
        // check sum.
        const unsigned total = std::min<unsigned>(Be16At(f, 2), unsigned(f.size()));
        const std::string payload = total > 42 ? f.substr(41, total - 42) : std::string();
        m_members[0].commands[uint8_t(f[4])] = payload;
        // The picture adjustment set is the one the next detection reports.
        if (uint8_t(f[4]) == 0x83 && payload.size() >= 17)
            m_sState.replace(0x171, 17, payload, 0, 17);
        Say("sender setting " + std::to_string(uint8_t(f[4])));
        return;
    }
    m_senderFrames[first] = f;
    if (first == 0x99 && f.size() >= 8) {
        // A setting with a sub-command at 4: answered done (status 3 in the
        // low nibble of byte 1); the caller reads nothing more of it.
        replies.push_back(std::string{char(0x99), char(0x03), '\0', char(4), f[4]});
    }
    Say("sender frame " + std::to_string(first) + " of " + std::to_string(f.size()) + " bytes");
}

std::string CSimulatedSender::ZGeneral(uint8_t type, unsigned sender) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return sender < m_members.size() ? m_members[sender].z.General(type) : std::string();
}

std::string CSimulatedSender::SDetectBlock() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return SDetectAnswer();
}

std::string CSimulatedSender::SenderFlash(uint32_t address, size_t length, unsigned sender) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (sender >= m_members.size()) return std::string();
    if (m_options.model == 'Z') return m_members[sender].z.Flash(address, length);
    return SenderFlashLocked(address, length);
}

std::string CSimulatedSender::Layer(unsigned index) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_members[0].z.Layer(index);
}

std::string CSimulatedSender::Canvas() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_members[0].z.Canvas();
}

std::string CSimulatedSender::Preset(unsigned index) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_members[0].z.Preset(index);
}

uint32_t CSimulatedSender::PresetsSaved() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_members[0].z.PresetsSaved();
}

std::string CSimulatedSender::PortGroups() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_members[0].z.PortGroups();
}

bool CSimulatedSender::SenderProject(std::string* file, unsigned sender) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return sender < m_members.size() && m_members[sender].z.Project(file);
}

std::string CSimulatedSender::SenderFlashLocked(uint32_t address, size_t length) const {
    std::string out;
    while (out.size() < length) {
        const uint32_t at = address + uint32_t(out.size());
        const auto it = m_senderFlash.find(at & ~0xFFu);
        const std::string page = it == m_senderFlash.end() ? std::string(256, '\xFF') : it->second;
        out += page.substr(at & 0xFF, length - out.size());
    }
    return out;
}

std::string CSimulatedSender::SFlashCommand(const std::string& f) {
    const uint8_t command = uint8_t(f[1]);
    const uint8_t b2 = uint8_t(f[2]), b3 = uint8_t(f[3]), b4 = uint8_t(f[4]);
    // Standard addressing: bits 16-19 in the low nibble of byte 2, 8-15 in
    // byte 3; extended: 16-23 in byte 3, 8-15 in byte 4.
    const bool extended = command == 0x67 || command == 0x66 || command == 0x77 || command == 0x96;
    const uint32_t address = extended ? uint32_t(b3) << 16 | uint32_t(b4) << 8
                                      : uint32_t(b2 & 0x0F) << 16 | uint32_t(b3) << 8;
    std::string answer{char(0xAA), char(0x03)};
    switch (command) {
        case 0x23:  // 64 KB sector
        case 0x67:
            m_senderFlash.erase(m_senderFlash.lower_bound(address & 0xFF0000u),
                                m_senderFlash.lower_bound((address & 0xFF0000u) + 0x10000u));
            break;
        case 0xED:  // 4 KB
        case 0x66:
            m_senderFlash.erase(m_senderFlash.lower_bound(address & ~0xFFFu),
                                m_senderFlash.lower_bound((address & ~0xFFFu) + 0x1000u));
            break;
        case 0x85:  // a page: bits go from 1 to 0 only
        case 0x77: {
            std::string page = SenderFlashLocked(address, 256);
            for (size_t i = 0; i < 256; ++i) page[i] = char(page[i] & f[5 + i]);
            m_senderFlash[address] = page;
            break;
        }
        case 0x55:  // read 256 bytes
        case 0x96:
            m_readPage = int64_t(address >> 8);
            answer += SenderFlashLocked(address, 256);
            break;
        case 0x71:  // the ARM flash's 1 KB, not kept
        case 0x62:
            answer += std::string(1024, '\xFF');
            break;
        case 0x63:  // the front flash, not kept
            answer += std::string(256, '\xFF');
            break;
        default:  // the front and ARM flashes' erases and writes
            break;
    }
    Say("sender flash command " + std::to_string(command) + " at " + std::to_string(address));
    answer.resize(std::max<size_t>(answer.size(), 8), '\0');
    return answer;
}

void CSimulatedSender::Queue(int fd, bool tcp, const sockaddr_in* to,
                             const std::vector<std::string>& replies, int64_t readPage) {
    const auto now = std::chrono::steady_clock::now();
    // The named page's answer again, ahead of this one's first reply.
    std::vector<std::string> before;
    if (!replies.empty() && !m_repeat.empty() && m_repeatFd == fd) before.swap(m_repeat);
    if (!replies.empty() && m_faults.RepeatsPage(readPage)) {
        m_repeat = replies;
        m_repeatFd = fd;
    }
    // A stream loses, delays or repeats a request's whole answer; datagrams
    // each go their own way.
    CSimFaults::SVerdict v;
    if (tcp && !replies.empty()) v = m_faults.Draw();
    auto latest = [&](std::chrono::steady_clock::time_point due) {
        // A stream keeps its order: what follows a late reply waits for it.
        if (tcp)
            for (const SOutgoing& o : m_outgoing)
                if (o.fd == fd && o.tcp) due = std::max(due, o.due);
        return due;
    };
    // The copy schedule holds the next answer back behind the last copy.
    auto held = [&](std::chrono::steady_clock::time_point due) {
        const auto it = m_nextNotBefore.find(fd);
        return tcp && it != m_nextNotBefore.end() ? std::max(due, it->second) : due;
    };
    std::chrono::steady_clock::time_point lastDue = now;
    for (size_t i = 0; i < replies.size(); ++i) {
        if (!tcp) v = m_faults.Draw();
        SOutgoing o{latest(held(now + v.delay)), fd, tcp, {}, replies[i]};
        lastDue = o.due;
        if (to) o.to = *to;
        // The repeated answer is never lost. On a stream it goes in the same
        // write as the reply, so that both are there together however the
        // threads run.
        if (i == 0 && !before.empty()) {
            std::string ahead;
            for (const std::string& b : before) {
                if (tcp) {
                    ahead += b;
                    continue;
                }
                SOutgoing copy = o;
                copy.bytes = b;
                m_outgoing.push_back(copy);
            }
            if (v.lost && tcp) {
                SOutgoing copy = o;
                copy.bytes = ahead;
                m_outgoing.push_back(copy);
            }
            o.bytes.insert(0, ahead);
        }
        if (v.lost) continue;
        m_outgoing.push_back(o);
        // A repeat of the whole write (the copy ahead of it too).
        if (v.duplicated) m_outgoing.push_back(o);
    }
    if (tcp && !replies.empty() && v.copyAfter.count() > 0) {
        std::string answer;
        for (const std::string& r : replies) answer += r;
        const auto copyDue = lastDue + v.copyAfter;
        m_outgoing.push_back(SOutgoing{copyDue, fd, tcp, {}, answer});
        m_nextNotBefore[fd] = copyDue + v.nextAfter;
    }
}

void CSimulatedSender::SendDue() {
    const auto now = std::chrono::steady_clock::now();
    // In queue order, so that replies due together leave in order.
    for (size_t i = 0; i < m_outgoing.size();) {
        const SOutgoing& o = m_outgoing[i];
        if (o.due > now) {
            ++i;
            continue;
        }
        if (!m_stop) {
            if (o.tcp)
                (void)!send(o.fd, o.bytes.data(), o.bytes.size(), MSG_NOSIGNAL);
            else
                (void)!sendto(o.fd, o.bytes.data(), o.bytes.size(), 0,
                              reinterpret_cast<const sockaddr*>(&o.to), sizeof(o.to));
        }
        m_outgoing.erase(m_outgoing.begin() + long(i));
    }
}

int CSimulatedSender::MsUntilDue() const {
    int ms = 1000;
    const auto now = std::chrono::steady_clock::now();
    for (const SOutgoing& o : m_outgoing) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(o.due - now);
        ms = std::min<int>(ms, std::max<int>(0, int(left.count()) + 1));
    }
    return ms;
}

void CSimulatedSender::HandleUdp() {
    char buf[65536];
    sockaddr_in from{};
    socklen_t len = sizeof(from);
    const ssize_t n =
        recvfrom(m_udp, buf, sizeof(buf), 0, reinterpret_cast<sockaddr*>(&from), &len);
    if (n <= 0) return;
    const std::string d(buf, size_t(n));
    std::vector<std::string> replies;
    int64_t readPage = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (CutOff(0)) return;
        ++m_requests;
        if (m_observer) m_observer(d);
        m_readPage = -1;
        // The probe: EB, then 00 FF 01 55 at 2-5 and EE CC at 6-7.
        if (d.size() >= 8 && uint8_t(d[0]) == 0xEB &&
            d.compare(2, 6, "\x00\xFF\x01\x55\xEE\xCC", 6) == 0) {
            replies.push_back(m_processor ? CSimVideoProcessor::ProbeAnswer() : ProbeAnswer());
            Say("discovery probe");
        } else if (m_options.model == 'S' && !d.empty()) {
            SFrame(d, replies);
        } else if (m_options.model == 'Z' && m_options.link == 'U' && d.size() >= 2 &&
                   uint8_t(d[0]) == 0xAA && uint8_t(d[1]) == 0x44) {
            replies.push_back(ZMarkAnswer());
            Say("S detection, answered with the Z mark");
        } else if (m_options.model == 'Z' && m_options.link == 'U' && d.size() >= 4 &&
                   Le16At(d, 2) == d.size()) {
            // One Z frame a datagram, answered as over TCP.
            ZFrame(d, replies);
        } else {
            m_notUnderstood.push_back("udp request of " + std::to_string(d.size()) + " bytes");
        }
        readPage = m_readPage;
    }
    Queue(m_udp, false, &from, replies, readPage);
}

void CSimulatedSender::HandleProcessorTcp(SClient& c) {
    std::vector<std::string> echoes, notUnderstood;
    std::vector<std::vector<std::string>> answers;
    c.buffer.erase(0, m_processor->Take(c.buffer, echoes, answers, notUnderstood));
    // The heartbeat's echo goes at once and is never lost: it keeps the link
    // from reconnecting, it is not an answer.
    for (const std::string& e : echoes) (void)!send(c.fd, e.data(), e.size(), MSG_NOSIGNAL);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests += answers.size();
        m_notUnderstood.insert(m_notUnderstood.end(), notUnderstood.begin(), notUnderstood.end());
        // FallSilent at a detection: each frame the processor answers counts
        // as one; from the one named on, the answers are dropped (the
        // heartbeat is still echoed, the link stays open).
        SMember& m = m_members[0];
        for (size_t k = 0; k < answers.size(); ++k) {
            if (answers[k].empty()) continue;
            if (!m.silent && m.detectionsToSilence > 0 && --m.detectionsToSilence == 0)
                m.silent = true;
            if (m.silent) answers[k].clear();
        }
    }
    for (const std::vector<std::string>& a : answers)
        if (!a.empty()) Queue(c.fd, true, nullptr, a);
    if (m_options.verbose)
        for (const std::vector<std::string>& a : answers)
            Say("processor frame, " + std::to_string(a.size()) + " answers");
}

void CSimulatedSender::HandleTcp(SClient& c) {
    if (m_processor) {
        HandleProcessorTcp(c);
        return;
    }
    for (;;) {
        if (c.buffer.size() < 4) return;
        const unsigned total = Le16At(c.buffer, 2);
        if (total < 4) {
            // Nothing can be framed after a broken length: drop what came.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_notUnderstood.push_back("tcp frame with length " + std::to_string(total));
            c.buffer.clear();
            return;
        }
        if (c.buffer.size() < total) return;
        const std::string f = c.buffer.substr(0, total);
        c.buffer.erase(0, total);
        if (uint8_t(f[0]) == 0x99 && uint8_t(f[1]) == 0x99 && total == 4) {
            // The link's heartbeat, echoed at once and never lost: it keeps
            // the link from reconnecting, it is not an answer.
            (void)!send(c.fd, f.data(), f.size(), MSG_NOSIGNAL);
            continue;
        }
        std::vector<std::string> replies;
        int64_t readPage = -1;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The first sender switched off cuts the whole chain.
            if (CutOff(0)) continue;
            ++m_requests;
            if (m_observer) m_observer(f);
            m_readPage = -1;
            ZFrame(f, replies);
            readPage = m_readPage;
        }
        Queue(c.fd, true, nullptr, replies, readPage);
    }
}

void CSimulatedSender::Run() {
    for (;;) {
        std::vector<pollfd> fds;
        fds.push_back({m_wakeRead, POLLIN, 0});
        fds.push_back({m_udp, POLLIN, 0});
        fds.push_back({m_tcpListen, POLLIN, 0});
        for (const SClient& c : m_clients) fds.push_back({c.fd, POLLIN, 0});
        const int ready = poll(fds.data(), fds.size(), MsUntilDue());
        SendDue();
        if (ready < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[0].revents & POLLIN) return;
        if (fds[1].revents & POLLIN) HandleUdp();
        if (fds[2].revents & POLLIN) {
            const int c = accept(m_tcpListen, nullptr, nullptr);
            if (c >= 0) m_clients.push_back({c, {}});
        }
        for (size_t i = 3; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            SClient& c = m_clients[i - 3];
            char buf[65536];
            const ssize_t n = recv(c.fd, buf, sizeof(buf), 0);
            if (n <= 0) {
                close(c.fd);
                const int gone = c.fd;
                m_outgoing.erase(
                    std::remove_if(m_outgoing.begin(), m_outgoing.end(),
                                   [gone](const SOutgoing& o) { return o.tcp && o.fd == gone; }),
                    m_outgoing.end());
                c.fd = -1;
                continue;
            }
            c.buffer.append(buf, size_t(n));
            HandleTcp(c);
        }
        m_clients.erase(std::remove_if(m_clients.begin(), m_clients.end(),
                                       [](const SClient& c) { return c.fd < 0; }),
                        m_clients.end());
        m_waiting = m_outgoing.size();
    }
}

}  // namespace fenxtest
