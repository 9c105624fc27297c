// Paths and file masks, over a small directory tree made at start: names in mixed case, a Czech
// letter, two names differing only in case, names with '*', a pipe and a link to a device. The
// input is a path below the tree, then after a line break a file mask.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "check.h"
#include "forms/failure.h"
#include "forms/files.h"
#include "forms/text.h"

namespace files = forms::files;
namespace fs = std::filesystem;

namespace {

std::string root;

void make(const std::string& rel) { std::ofstream(root + "/" + rel) << "x"; }

// Code points of well-formed UTF-8.
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = uint8_t(s[i]);
        const size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (uint8_t(s[i + k]) & 0x3F);
        out += cp;
        i += len;
    }
    return out;
}

// The mask match written as a table of prefixes: match[i][j] says whether the first i
// characters of the name match the first j of the mask.
bool expectedMatch(const std::string& name, const std::string& mask) {
    const std::u32string n = decode(forms::text::lower(name)), m = decode(forms::text::lower(mask));
    std::vector<std::vector<bool>> match(n.size() + 1, std::vector<bool>(m.size() + 1, false));
    match[0][0] = true;
    for (size_t j = 1; j <= m.size(); ++j) match[0][j] = match[0][j - 1] && m[j - 1] == U'*';
    for (size_t i = 1; i <= n.size(); ++i)
        for (size_t j = 1; j <= m.size(); ++j)
            match[i][j] = m[j - 1] == U'*' ? match[i][j - 1] || match[i - 1][j]
                                           : match[i - 1][j - 1] && (m[j - 1] == U'?' || m[j - 1] == n[i - 1]);
    return match[n.size()][m.size()];
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string dir = (fs::temp_directory_path() / "lorenov-fuzz-XXXXXX").string();
    if (!::mkdtemp(dir.data())) std::abort();
    root = dir;
    fs::create_directories(root + "/Gvd/Archiv");
    fs::create_directories(root + "/Data/Snd");
    fs::create_directories(root + "/Dup");
    for (const char* name : {"Gvd/Test.47G", "Gvd/Alpha.47g", "Gvd/beta.47G", "Gvd/Zeta.txt", "Gvd/noext",
                             "Gvd/x*.47g", "Gvd/*.47g", "Gvd/a?b", "Dup/a.txt", "Dup/A.TXT", "Data/Snd/Zvonek.WAV",
                             "Data/Žst.TXT"})
        make(name);
    ::mkfifo((root + "/Gvd/Roura.47g").c_str(), 0600);
    fs::create_symlink("/dev/zero", root + "/Gvd/Nula.47g");
    std::atexit([] { fs::remove_all(root); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(fuzz::text(data, size));
    const size_t nl = input.find('\n');
    const std::string path = input.substr(0, nl), mask = nl == std::string::npos ? "*" : input.substr(nl + 1);
    if (path.find('\0') != std::string::npos) return 0;   // no file name holds one

    // Resolution: separators normalised; a name it changes exists; resolving again changes nothing.
    const std::string full = root + "/" + path;
    std::string normalised = full;
    std::replace(normalised.begin(), normalised.end(), '\\', '/');
    const std::string resolved = files::resolve(full);
    FUZZ_CHECK(resolved.find('\\') == std::string::npos);
    if (resolved != normalised) FUZZ_CHECK(exists(resolved));
    FUZZ_CHECK(files::resolve(resolved) == resolved);

    // A read never waits or runs on: it gives the bytes of a regular file of the tree or fails at
    // once. (A path that climbs out of the tree may meet any file.)
    if (path.find("..") == std::string::npos) {
        try {
            const std::vector<uint8_t> bytes = files::readBytes(full, files::ReadLimit{64, 4});
            FUZZ_CHECK(files::isFile(full) && bytes == std::vector<uint8_t>{'x'});
        } catch (const forms::Failure& f) {
            FUZZ_CHECK(!files::isFile(full));
            FUZZ_CHECK(fuzz::startsWith(f.what(), "Soubor „" + full + "“ nelze otevřít: "));
        }
    }

    // The mask, against the table of prefixes.
    if (path.size() <= 256 && mask.size() <= 256) FUZZ_CHECK(files::matchesMask(path, mask) == expectedMatch(path, mask));
    // The listing of a directory: its regular files that match, "*.*" matching every name.
    const std::vector<std::string> listed = files::listFiles(root + "/gvd", mask);
    const std::string m = mask.empty() || mask == "*.*" ? "*" : mask;
    size_t matching = 0;
    for (const auto& entry : fs::directory_iterator(root + "/Gvd"))
        if (entry.is_regular_file() && files::matchesMask(entry.path().filename().string(), m)) ++matching;
    FUZZ_CHECK(listed.size() == matching);
    for (const std::string& name : listed) FUZZ_CHECK(files::matchesMask(name, m));
    return 0;
}
