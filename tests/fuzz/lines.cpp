// The text-file line splitter: CR LF, LF and a lone CR each end a line, a final line ending adds
// no line, and each line is its bytes read as Windows-1250. Checked against the text with every
// line ending made a LF, and the line count against the lines made.
#include <string>

#include "check.h"
#include "forms/files.h"
#include "forms/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::text(data, size);
    const std::vector<std::string> lines = forms::files::splitLines(bytes);
    FUZZ_CHECK(forms::files::countLines(bytes) == lines.size());

    std::string normalised;
    for (size_t i = 0; i < size; ++i) {
        if (bytes[i] == '\r') {
            normalised += '\n';
            if (i + 1 < size && bytes[i + 1] == '\n') ++i;
        } else {
            normalised += bytes[i];
        }
    }
    std::string joined;
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        joined += forms::text::toCp1250(line);
        joined += '\n';
    }
    if (!normalised.empty() && normalised.back() != '\n') normalised += '\n';
    // Bytes the code page leaves undefined come back as '?'.
    for (char& c : normalised)
        if (c == '\x81' || c == '\x83' || c == '\x88' || c == '\x90' || c == '\x98') c = '?';
    FUZZ_CHECK(joined == normalised);
    return 0;
}
