// A sender parameter file (".scp") imported into a sending card and a video
// processor, by position, by address and in the older layout.
#include "CustomMessageBox.h"
#include "ProjectFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::FreshProject();
    CCustomMessageBox::SetShowHook([](CCustomMessageBox* box) { box->Answer(CMB_Ok); });
    const std::string path = fenxfuzz::Home() + "/in/params.scp";
    if (!fenxfuzz::WriteInput(path, data, size)) return 0;
    CProjectData* p = GetProjectData();
    CSender* card = p->GetSender(0);
    card->SetProcessorType(21);
    card->SetNetSenderIP(0xC0A8010Au);
    CSender* processor = new CSender;
    processor->SetProcessorType(0x20004);
    processor->SetDeviceClass(4);
    processor->SetNetSenderIP(0x0A000001u);
    p->AddSender(processor);
    const QString file = QString::fromStdString(path);
    for (bool byAddress : {false, true}) {
        fenxfuzz::PrepareParamImport(byAddress);
        p->ImportMutiSenderParam(file, QUuid());
        p->ImportMutiSenderParam(file, processor->GetId());
    }
    p->ImportSenderParam(file, card->GetId());
    CCustomMessageBox::SetShowHook(nullptr);
    return 0;
}
