// A processor parameter file (".vp") imported into a video processor and a
// sending card, by position, by address and in the older layout.
#include "CustomMessageBox.h"
#include "ProjectFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::FreshProject();
    CCustomMessageBox::SetShowHook([](CCustomMessageBox* box) { box->Answer(CMB_Ok); });
    const std::string path = fenxfuzz::Home() + "/in/params.vp";
    if (!fenxfuzz::WriteInput(path, data, size)) return 0;
    CProjectData* p = GetProjectData();
    CSender* processor = p->GetSender(0);
    processor->SetProcessorType(0x20004);
    processor->SetDeviceClass(4);
    processor->SetNetSenderIP(0x0A000001u);
    CSender* card = new CSender;
    card->SetProcessorType(0x20004);
    card->SetNetSenderIP(0x0A000002u);
    p->AddSender(card);
    const QString file = QString::fromStdString(path);
    for (bool byAddress : {false, true}) {
        fenxfuzz::PrepareParamImport(byAddress);
        p->ImportMutiProcessorParam(file, QUuid());
        p->ImportMutiProcessorParam(file, card->GetId());
    }
    p->ImportMutiProcessorParam(file, processor->GetId());
    CCustomMessageBox::SetShowHook(nullptr);
    return 0;
}
