#include "ProcessorInfo.h"

#include <cstring>

#include "ProcessorSInfo.h"
#include "ProcessorZInfo.h"

namespace {

bool CopyText(const char* text, size_t field, char* buffer, int size) {
    if (!buffer || size <= 0) return false;
    const size_t n = std::min(strnlen(text, field), size_t(size) - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return true;
}

}  // namespace

CProcessorInfo::CProcessorInfo(SCreateSetInfo& info)
    : m_setInfo(info), m_pPlayBoxInfo(info.pPlayBoxInfo) {
    m_setInfo.pChainIO = nullptr;
    m_setInfo.pPlayBoxInfo = nullptr;
}

void CProcessorInfo::DeleteAllProcessorInfo() {
    // The first view of the set, asked in the order S, Z, V.
    if (IProcessorSInfo* s = GetProcessorSInfo()) {
        if (auto* info = dynamic_cast<CProcessorSInfo*>(s)) info->DeleteAllSenderSInfo();
        return;
    }
    if (IProcessorZInfo* z = GetProcessorZInfo()) {
        if (auto* info = dynamic_cast<CProcessorZInfo*>(z)) info->DeleteAllSenderZInfo();
        return;
    }
}

void CProcessorInfo::GetPortAreaByID(unsigned int id, int port, SRect& rect) {
    IProcessorInfo* view = nullptr;
    switch (m_setInfo.prcClass) {
        case enSenderS:
            view = dynamic_cast<IProcessorInfo*>(GetProcessorSInfo());
            break;
        case enSenderZ:
            view = dynamic_cast<IProcessorInfo*>(GetProcessorZInfo());
            break;
        case enProcessorV:
            view = dynamic_cast<IProcessorInfo*>(GetProcessorVInfo());
            break;
        default:
            break;
    }
    // A view that is this object and did not override has nothing to give.
    auto* other = dynamic_cast<CProcessorInfo*>(view);
    if (other && other != this) other->GetPortAreaByID(id, port, rect);
}

const SPlayBoxDiscoveryInfo* CProcessorInfo::PlayBox() const {
    if (m_setInfo.prcSubClass != enPrcSubPlayBox) return nullptr;
    return m_pPlayBoxInfo;
}

bool CProcessorInfo::GetPlayboxIsUSBConnected() {
    const SPlayBoxDiscoveryInfo* p = PlayBox();
    return p && p->flags[2] != 0;
}

bool CProcessorInfo::GetPlayBoxSerial(char* buffer, int size) {
    const SPlayBoxDiscoveryInfo* p = PlayBox();
    return p && CopyText(p->serial, sizeof p->serial, buffer, size);
}

bool CProcessorInfo::GetPlayBoxIPAddr(char* buffer, int size) {
    const SPlayBoxDiscoveryInfo* p = PlayBox();
    return p && CopyText(p->ipText, sizeof p->ipText, buffer, size);
}

bool CProcessorInfo::GetPlayBoxType(char* buffer, int size) {
    const SPlayBoxDiscoveryInfo* p = PlayBox();
    return p && CopyText(p->type, sizeof p->type, buffer, size);
}

bool CProcessorInfo::GetPlayBoxName(char* buffer, int size) {
    const SPlayBoxDiscoveryInfo* p = PlayBox();
    return p && CopyText(p->name, sizeof p->name, buffer, size);
}

bool CProcessorInfo::GetPlayBoxVersion(char* buffer, int size) {
    const SPlayBoxDiscoveryInfo* p = PlayBox();
    return p && CopyText(p->version, sizeof p->version, buffer, size);
}

unsigned int CProcessorInfo::GetPlayBoxVersion() {
    const SPlayBoxDiscoveryInfo* p = PlayBox();
    if (!p) return 0;
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof p->version && p->version[i]; ++i) {
        const char c = p->version[i];
        if (c == '.') continue;
        if (c < '0' || c > '9') break;
        value = value * 10 + unsigned(c - '0');
        if (value > 0xFFFFFFFFu) return 0xFFFFFFFFu;
    }
    return unsigned(value);
}

int CProcessorInfo::PlayBoxPortCountOf(const char* model) {
    static const struct {
        const char* model;
        int ports;
    } kPorts[] = {
        {"illavorn", 0},    {"hennaris", 1},  {"joravel", 1},      {"kellandor", 1},
        {"pestrovel", 1},   {"quellamin", 1}, {"joravelpro", 1},   {"lissamor", 2},
        {"lissamor_1", 2},  {"mennovar", 2},  {"mennovar_0", 2},   {"mennovar_2", 2},
        {"sorravin", 2},    {"tirrelon", 2},  {"kellandorpro", 4}, {"mennovarpro", 4},
        {"nollarispro", 4}, {"rindolar", 4},  {"vessarin", 4},     {"nollaris", 6},
        {"orravind", 6},
    };
    if (!model) return 0;
    for (const auto& e : kPorts)
        if (std::strcmp(e.model, model) == 0) return e.ports;
    return 0;
}

int CProcessorInfo::GetPlayBoxPortCount() {
    const SPlayBoxDiscoveryInfo* p = PlayBox();
    if (!p) return 0;
    char model[sizeof p->type + 1] = {};
    std::memcpy(model, p->type, sizeof p->type);
    return PlayBoxPortCountOf(model);
}
