#pragma once
// Writes every Ethernet frame that a receiver parameter set produces as VHDL
// for the simulation test bench of a receiving card's input port: the
// template "data_emu.txt" (in the application folder) is copied to
// "data_emu.vhd" (in the settings folder) with its placeholders replaced by
// the generated frame branches and frame numbers.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class CHWParamReceiver;

class CRcvFrameBenchWriter {
public:
    static constexpr int kPlaceholderCount = 33;
    static const char* const kPlaceholders[kPlaceholderCount];

    // 0 written; 254 no template; 253 no output; 0xFFFFFFFF for a null set.
    static uint32_t SaveRcvInfoToVHDL(void* receiverSet, bool switchFlag);
    // Appends the fixed head lines of a chip real-time parameter frame.
    static std::string* SaveSpecialChipHeadInfo(std::string* text);

    // The replacement texts in placeholder order. mappingWidth is the data
    // remapping width of the cards (0 when unknown).
    static std::vector<std::string> BuildTexts(CHWParamReceiver& set, bool switchFlag,
                                               int mappingWidth);
    // Copies the template line by line with the placeholders replaced.
    static void CopyTemplate(FILE* in, FILE* out, const std::vector<std::string>& texts);
    // The remapping width the first receiving card of the current set asks for.
    static int MappingWidthOfCurrentSet();
    // The remapping width a card's record byte 257 asks for (its low four
    // bits), 0 for none.
    static int MappingWidthOfCode(unsigned char byte257);
};
