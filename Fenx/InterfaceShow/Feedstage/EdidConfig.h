#pragma once
// The signal formats one processor input (or an output) offers: the
// device's current format, the built-in formats that suit the model and the
// input, and the user's formats kept in "edid.cfg"; with the CVT timing, the
// pixel clock, names and the size and clock limits.
#include <QList>
#include <QString>
#include <memory>

#include "EdidData.h"
#include "FeedstageExport.h"

class CEDIDRaw;

// The built-in resolutions; 2, 5, 7 and 8 have no built-in format.
enum enResolutionID {
    Resolution_800x600 = 0,
    Resolution_1024x768 = 1,
    Resolution_1152x864 = 2,
    Resolution_1280x1024 = 3,
    Resolution_1366x768 = 4,
    Resolution_1440x900 = 5,
    Resolution_1600x900 = 6,
    Resolution_1600x1200 = 7,
    Resolution_1680x1050 = 8,
    Resolution_1920x1080 = 9,
    Resolution_1920x1200 = 10,
    Resolution_2048x1024 = 11,
    Resolution_2560x1440 = 12,
    Resolution_2560x1600 = 13,
    Resolution_2880x1800 = 14,
    Resolution_3200x1800 = 15,
    Resolution_3200x1880 = 16,
    Resolution_3840x1080 = 17,
    Resolution_3840x2160 = 18,
    Resolution_4096x2160 = 19,
    Resolution_7680x1080 = 20,
    Resolution_8192x1080 = 21,
};

class FEEDSTAGE_EXPORT CEdidConfig {
public:
    CEdidConfig(int slotNum, int sourceIndex, bool outputFormat);
    ~CEdidConfig();
    CEdidConfig(const CEdidConfig&) = delete;
    CEdidConfig& operator=(const CEdidConfig&) = delete;

    static QString GetConfigFileSavePath();
    // Writes the user's formats, replacing the file only once the new one is
    // complete; false when it could not be written (the old file stays).
    bool Save();
    // Appends the valid entries of the file; false when it cannot be opened
    // or is not well-formed XML, with the reader's reason for the user in
    // `reason` (empty when there is no file).
    bool LoadEdidConfigInfo(QString* reason = nullptr);

    // Keeps the first format, appends the built-in ones, then the file's.
    bool Load(QString* reason = nullptr);
    void InitDefaultEdidConfig();
    void UpdateCurrentVideoEdidData(SEdidData& data);
    void AddEdidData(SEdidData& data);
    void CompileEdidData(SEdidData& data);
    // Removes the current format when it is the user's; saves in any case.
    bool DeleteCurrentEdidData();
    void SetCurrentIndex(int index);
    int GetCurrentIndex() const { return m_nCurIndex; }
    bool GetCurrentEdidConfigData(SEdidData& out);
    bool GetEdidConfigDataByIndex(int index, SEdidData& out);
    void GetAllEdidConfigData(QList<SEdidData>& out);
    int GetUserCustomEdidCount();
    QString GetEdidName(SEdidData& data);

    void CalculateTiming(SEdidData& data);
    void CalculatePixelFreq(SEdidData& data);
    float CalculatePixelFreq(int width, int hBlank, int height, int vBlank, float rate);
    int CalculateHBackPorch(int blank, int frontPorch, int syncWidth);
    int CalculateVBackPorch(int blank, int frontPorch, int syncWidth);
    float MaxPixelFreq();
    void GetVideoLimit(int& maxWidth, int& maxHeight);
    bool CheckEdidConfig(int senderIndex, enResolutionID id);
    bool CheckLoadData(SEdidData& data);

    bool IsOutputFormat() const { return m_bOutputFormat; }
    int GetSlotNum() const { return m_nSlotNum; }
    int GetSourceIndex() const { return m_nSourceIndex; }

    int m_nSenderType = 0x20003;  // model code of the processor
    int m_nInputType = 16;        // interface code of the input

private:
    // The row conditions of the built-in formats for a model code and the
    // expansion answers of one sender.
    bool RowAllowed(int id, int model, bool hdmiExpand, bool dpExpand) const;
    int CurrentSender() const;
    int ModelOf(int sender) const;
    bool HdmiExpand(int sender) const;
    bool DpExpand(int sender) const;

    std::unique_ptr<CEDIDRaw> m_pEdidRaw;
    QString m_strConfigPath;
    QList<SEdidData> m_listEdidData;
    int m_nCurIndex = 0;
    int m_nSlotNum;
    int m_nSourceIndex;
    bool m_bOutputFormat;
    // The file there could not be read: its formats are not in the list, so
    // the next save keeps it aside before writing over it.
    bool m_bRefusedFile = false;
};
