// The receiver frame test bench's template, copied with its placeholders
// replaced; the input is the template file.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "RcvFrameBenchWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* in = std::tmpfile();
    FILE* out = std::tmpfile();
    if (!in || !out) {
        if (in) std::fclose(in);
        if (out) std::fclose(out);
        return 0;
    }
    if (size > 0) std::fwrite(data, 1, size, in);  // an empty input may come as a null pointer
    std::rewind(in);
    std::vector<std::string> texts(CRcvFrameBenchWriter::kPlaceholderCount);
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = "<" + std::to_string(i) + ">";
    CRcvFrameBenchWriter::CopyTemplate(in, out, texts);
    std::fclose(in);
    std::fclose(out);
    return 0;
}
