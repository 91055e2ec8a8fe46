/*
 * Rewrites the text in place in one pass from left to right. Both converters insert and erase
 * characters while they walk, so each edit has to move the index to match, or a character would be
 * skipped or handled twice.
 */
#include "JsonToC.h"

#include <cctype>

namespace Json {

void ToCJson(std::string& text) {
    int depth = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ':') {
            size_t start = i;
            while (start > 0 && std::isalpha(static_cast<unsigned char>(text[start - 1]))) --start;
            if (start == i) {
                // Already a quoted key.
                ++i;
                continue;
            }
            const std::string key = text.substr(start, i - start);
            text.insert(i, 1, '"');
            text.insert(start, 1, '"');
            // Both quotes went in before the colon: {a:1} becomes {"a":1}, and the colon moves
            // from index 2 to 4.
            i += 2;  // now at the colon
            if (key == "time") {
                size_t from = i + 1;
                for (int n = 0; n < 2; ++n) {
                    const size_t at = text.find("\\\"", from);
                    if (at == std::string::npos) break;
                    text.erase(at, 1);
                    from = at + 1;
                }
            }
            ++i;
        } else if (c == '{') {
            ++depth;
            // Only objects at depth 2 lose their surrounding quotes: {"a":"{b:1}"} ends as
            // {"a":{"b":1}}.
            if (depth == 2 && i > 0 && text[i - 1] == '"') {
                text.erase(i - 1, 1);
                continue;  // the brace moved into i - 1 and is done
            }
            ++i;
        } else if (c == '}') {
            // Tested before depth is lowered, so that it matches the opening brace's depth of 2.
            if (depth == 2 && i + 1 < text.size() && text[i + 1] == '"') text.erase(i + 1, 1);
            --depth;
            ++i;
        } else if (c == '\\') {
            // The index stays, because the next character has moved into this place.
            text.erase(i, 1);
        } else {
            ++i;
        }
    }
}

// Turns {"a":{"b":1}} into {"a":"{\"b\":1}"}. Nested objects stay inside the outermost text, since
// the walk resumes after its closing quote. The brace must follow the colon directly.
void ToCJson2(std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != ':' || i + 1 >= text.size() || text[i + 1] != '{') {
            ++i;
            continue;
        }
        text.insert(i + 1, 1, '"');
        size_t j = i + 2;  // the opening brace
        int depth = 0;
        bool closed = false;
        while (j < text.size()) {
            const char c = text[j];
            if (c == '"') {
                text.insert(j, 1, '\\');
                j += 2;
                continue;
            }
            if (c == '{') ++depth;
            if (c == '}' && --depth == 0) {
                text.insert(j + 1, 1, '"');
                j += 2;
                closed = true;
                break;
            }
            ++j;
        }
        // An object left open gets no closing quote past the end.
        i = closed ? j : text.size();
    }
}

}  // namespace Json
