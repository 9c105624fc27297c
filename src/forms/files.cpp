/*
 * Finds, lists and reads files on a POSIX system for paths that may carry backslashes or the wrong
 * letter case. Paths to be opened or examined first go through resolve, which looks for the
 * spelling on disk. Listings share matchingNames: listFiles keeps the regular files and passedOver
 * explains the other matches. Reading runs from readBytes through countLines to splitLines, joined
 * in loadTextLines. Failed reads throw Failure with a Czech text, while listings and tests answer
 * with an empty list or false. Nothing is cached, so each call sees the disk as it is then.
 */
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "czech.h"
#include "failure.h"
#include "text.h"

namespace forms::files {

namespace {

// lstat does not follow a final link, so a broken link counts as existing. resolve then keeps its
// path, and the later open or stat reports the real error.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Follows links, unlike exists. On failure errno is left for the caller, and passedOver relies on
// it.
bool statOk(const std::string& path, struct stat& st) { return ::stat(path.c_str(), &st) == 0; }

// Changes separators only; letter case, doubled slashes and ".." stay.
std::string normalise(const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

// Names in `dir` (not "." or ".."); empty when it cannot be read.
std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    // opendir rejects an empty path, but resolve passes one for the first part of a relative path,
    // meaning the current directory.
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return names;
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0) continue;
        names.emplace_back(n);
    }
    ::closedir(d);
    return names;
}

std::string fold(const std::string& s) { return text::lower(s); }

// Splits UTF-8 into code points (via text::copy would be quadratic; decode here).
std::u32string codePoints(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b0 = uint8_t(s[i]);
        // The lead byte gives the length. For "ř" (C5 99) len is 2, the mask 0xFF >> 3 leaves 5,
        // and 5 << 6 | 0x19 is U+0159. A stray continuation byte, or a sequence cut off by the
        // end, counts as one character, so the loop always moves on.
        int len = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 1;
        if (i + size_t(len) > s.size()) len = 1;
        char32_t cp = len == 1 ? b0 : char32_t(b0 & (0xFF >> (len + 1)));
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (uint8_t(s[i + size_t(k)]) & 0x3F);
        out += cp;
        i += size_t(len);
    }
    return out;
}

// '*' any run, '?' one character; both sides already case-folded. A '*' of the mask is always a
// wildcard, even against a '*' in the name, so that the last star can always be backtracked to.
bool wildcardMatch(const std::u32string& name, const std::u32string& mask) {
    // starM is the place of the last '*' in the mask, and starN is where the name resumes after
    // the run it has taken.
    size_t n = 0, m = 0, starM = std::u32string::npos, starN = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == U'*') {
            starM = m++;
            starN = n;
        } else if (m < mask.size() && (mask[m] == U'?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (starM != std::u32string::npos) {
            // On a mismatch the last star takes one more character and the mask after it starts
            // again. Name "aab" with mask "*ab": 'a' fits, 'b' fails against the second 'a', so n
            // goes back to 1, and "ab" then fits.
            m = starM + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == U'*') ++m;
    // The name is used up, so anything but stars left in the mask means no match.
    return m == mask.size();
}

void sortNames(std::vector<std::string>& names) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    // std::move is only a cast here: fold(n) has finished before the pair is built and takes the
    // string. Names equal after folding are then ordered by their own spelling, which keeps the
    // order stable between calls.
    for (auto& n : names) keyed.emplace_back(fold(n), std::move(n));
    std::sort(keyed.begin(), keyed.end());
    names.clear();
    for (auto& k : keyed) names.push_back(std::move(k.second));
}

std::string listedDirectory(const std::string& dir) { return dir.empty() ? std::string(".") : resolve(dir); }

// The names in directory d that match a file mask, sorted.
std::vector<std::string> matchingNames(const std::string& d, const std::string& mask) {
    // "*.*" stands for every file: it matches every name, with a dot or without.
    const std::string m = (mask.empty() || mask == "*.*") ? std::string("*") : mask;
    // Folded and decoded like the names, so '?' stands for one character and not one byte.
    const std::u32string foldedMask = codePoints(fold(m));
    std::vector<std::string> names;
    for (auto& name : entries(d))
        if (wildcardMatch(codePoints(fold(name)), foldedMask)) names.push_back(std::move(name));
    sortNames(names);
    return names;
}

// `path` is the caller's spelling, not the resolved one, so the player sees the name that was
// asked for.
[[noreturn]] void cannotOpen(const std::string& path, const std::string& reason) { throw Failure(czech::cannotOpenFile(path, reason)); }
[[noreturn]] void cannotOpen(const std::string& path, int err) { cannotOpen(path, czech::systemError(err)); }

// Calls f with each line of the text, without its line ending.
template <typename F>
void eachLine(std::string_view all, F f) {
    // '\n', '\r' and "\r\n" each end one line. "a\r\n\r\nb" gives "a", "" and "b"; a line ending
    // at the very end adds no further line, and empty text gives none.
    size_t start = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] != '\r' && all[i] != '\n') continue;
        f(all.substr(start, i - start));
        if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < all.size()) f(all.substr(start));
}

// Closes the descriptor however the read ends.
struct Descriptor {
    // Negative when the open failed, and then nothing is closed. Do not copy this struct: both
    // copies would close the same descriptor.
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

// The path as written wins if it exists. Otherwise each part missing under its exact name is
// replaced by the one entry that equals it apart from case: "data\FOTO.bmp" can become
// "Data/foto.bmp". When that fails the normalised path comes back, so a result need not exist.
std::string resolve(const std::string& path) {
    const std::string p = normalise(path);
    if (p.empty() || exists(p)) return p;

    const bool absolute = p[0] == '/';
    const bool trailingSlash = p.size() > 1 && p.back() == '/';
    std::string cur = absolute ? "/" : "";
    size_t start = 0;
    // At start == p.size() substr still gives an empty part, which is skipped like that of a
    // doubled '/'. After the last part start is one past the size, which ends the loop.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        const std::string comp = p.substr(start, end - start);
        start = end + 1;
        if (comp.empty()) continue;
        const std::string prefix = cur.empty() ? "" : (cur.back() == '/' ? cur : cur + "/");
        std::string candidate = prefix + comp;
        if (comp != "." && comp != ".." && !exists(candidate)) {
            const std::string folded = fold(comp);
            std::string found;
            int matches = 0;
            // All entries are counted, not just the first hit: with "A.bmp" and "a.bmp" on disk,
            // "A.BMP" fits both and neither is picked.
            for (const auto& name : entries(cur)) {
                if (fold(name) == folded) {
                    found = name;
                    ++matches;
                }
            }
            if (matches != 1) return p;   // missing, or ambiguous
            candidate = prefix + found;
        }
        cur = candidate;
    }
    // The loop skipped the empty part after the last '/', so the slash is put back.
    if (trailingSlash && !cur.empty() && cur.back() != '/') cur += '/';
    // A file named with a trailing '/' is no path either.
    return exists(cur) ? cur : p;
}

bool isFile(const std::string& path) {
    struct stat st {};
    return statOk(resolve(path), st) && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return statOk(resolve(path), st) && S_ISDIR(st.st_mode);
}

std::string join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    // A backslash counts as a separator too, since resolve turns it into '/'.
    if (dir.back() == '/' || dir.back() == '\\') return dir + name;
    return dir + "/" + name;
}

std::string currentDirectory() {
    std::vector<char> buf(4096);
    while (::getcwd(buf.data(), buf.size()) == nullptr) {
        // Only ERANGE, a buffer too small, is worth another try. The size is tested before
        // doubling, so the largest buffer tried is 2 MiB; after that "." still names the current
        // directory.
        if (errno != ERANGE || buf.size() > (1u << 20)) return ".";
        buf.resize(buf.size() * 2);
    }
    return std::string(buf.data());
}

// Takes the mask literally: "*.*" needs a dot here and an empty mask fits only an empty name,
// whereas matchingNames reads both as every file.
bool matchesMask(const std::string& name, const std::string& mask) {
    return wildcardMatch(codePoints(fold(name)), codePoints(fold(mask)));
}

std::vector<std::string> listFiles(const std::string& dir, const std::string& mask) {
    const std::string d = listedDirectory(dir);
    std::vector<std::string> names = matchingNames(d, mask);
    std::erase_if(names, [&](const std::string& name) {
        struct stat st {};
        return !statOk(join(d, name), st) || !S_ISREG(st.st_mode);
    });
    return names;
}

std::vector<PassedOver> passedOver(const std::string& dir, const std::string& mask) {
    const std::string d = listedDirectory(dir);
    // entries returns an empty list for a failed open too, so the directory is tried here first,
    // while errno can still tell why.
    if (DIR* handle = ::opendir(d.c_str())) {
        ::closedir(handle);
    } else {
        // A directory that is not there lists nothing, and that is all; one that is there and
        // cannot be read hides whatever it holds.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        // An empty name stands for the directory itself, so callers must look for it before
        // treating entries as files.
        return {{"", PassedOver::Why::Unreadable}};
    }
    std::vector<PassedOver> passed;
    for (const std::string& name : matchingNames(d, mask)) {
        struct stat st {};
        if (!statOk(join(d, name), st)) {
            // Saved at once, because copying the name into the entry may allocate memory and
            // change errno. ENOENT for a name just listed usually means a link whose target is
            // missing.
            const int err = errno;
            passed.push_back({name, err == ELOOP    ? PassedOver::Why::LinkLoop
                                    : err == ENOENT ? PassedOver::Why::BrokenLink
                                    : err == EACCES ? PassedOver::Why::NoAccess
                                                    : PassedOver::Why::Unreadable});
        } else if (S_ISDIR(st.st_mode)) {
            passed.push_back({name, PassedOver::Why::Directory});
        } else if (S_ISFIFO(st.st_mode)) {
            passed.push_back({name, PassedOver::Why::Pipe});
        } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
            passed.push_back({name, PassedOver::Why::Device});
        } else if (!S_ISREG(st.st_mode)) {
            passed.push_back({name, PassedOver::Why::Other});
        }
    }
    return passed;
}

std::vector<std::string> listDirectories(const std::string& dir) {
    const std::string d = listedDirectory(dir);
    std::vector<std::string> names;
    // Links to directories are included; "." and ".." are not, as entries drops them.
    for (auto& name : entries(d)) {
        struct stat st {};
        if (statOk(join(d, name), st) && S_ISDIR(st.st_mode)) names.push_back(std::move(name));
    }
    sortNames(names);
    return names;
}

std::vector<uint8_t> readBytes(const std::string& path, const ReadLimit& limit) {
    const std::string real = resolve(path);
    // Without O_NONBLOCK, opening a named pipe would wait for a writer for ever. A regular file
    // reads the same either way.
    const Descriptor file{::open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (file.fd < 0) cannotOpen(path, errno);
    // Asks the open descriptor, not the path, so the file checked is the one read even if the path
    // is replaced meanwhile.
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) cannotOpen(path, errno);
    // Opening a directory read-only succeeds, so it has to be turned away here.
    if (S_ISDIR(st.st_mode)) cannotOpen(path, EISDIR);
    // A device (a link to /dev/zero) or a pipe may never end: only regular files are data.
    if (!S_ISREG(st.st_mode)) cannotOpen(path, czech::notARegularFile());
    const std::string tooLarge = czech::largerThan(limit.bytes);
    if (st.st_size > 0 && uint64_t(st.st_size) > limit.bytes) cannotOpen(path, tooLarge);

    std::vector<uint8_t> data;
    // Only a hint for the allocation: some system files report size 0 and still hold data, so the
    // loop reads until read returns 0.
    if (st.st_size > 0) data.reserve(size_t(st.st_size));
    uint8_t buf[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            cannotOpen(path, errno);
        }
        if (n == 0) break;
        // The file may have grown since it was measured.
        if (data.size() + size_t(n) > limit.bytes) cannotOpen(path, tooLarge);
        data.insert(data.end(), buf, buf + n);
    }
    return data;
}

size_t countLines(std::string_view all) {
    size_t lines = 0;
    eachLine(all, [&](std::string_view) { ++lines; });
    return lines;
}

std::vector<std::string> splitLines(std::string_view all) {
    std::vector<std::string> lines;
    lines.reserve(countLines(all));
    // Lines are cut from the raw bytes and converted one by one; CR and LF are the same single
    // bytes in CP1250.
    eachLine(all, [&](std::string_view line) { lines.push_back(text::fromCp1250(line)); });
    return lines;
}

std::vector<std::string> loadTextLines(const std::string& path, const ReadLimit& limit) {
    const std::vector<uint8_t> bytes = readBytes(path, limit);
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Counted before any string is made: a file of bare line breaks within the byte limit would
    // otherwise become one string per byte. Exactly limit.lines lines are accepted.
    if (countLines(all) > limit.lines)
        cannotOpen(path, czech::moreLinesThan(limit.lines));
    return splitLines(all);
}

}  // namespace forms::files
