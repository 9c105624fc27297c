/*
 * Builds a small tree of mixed-case names in a fresh temporary directory and checks the file
 * functions against it: path resolution, file and directory tests, listing by mask, reading bytes
 * and reading text lines. The fixture makes the tree before a test and deletes it afterwards, so
 * no test sees files written by another. Paths go in with the wrong case or with backslashes, and
 * the expected results carry the spelling on disk. The working directory is the one piece of
 * process-wide state touched, and the test that changes it puts it back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/files.h"

namespace files = forms::files;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

namespace {

// A temporary directory with names in mixed case, removed after each test. (The tests write
// their fixtures; the library under test never writes.)
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the template must be a writable
        // string and root is taken from it only after the call.
        std::string tmpl = (fs::temp_directory_path() / "lorenov-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        fs::create_directories(root + "/Gvd/Archiv");
        fs::create_directories(root + "/Data/Snd");
        fs::create_directories(root + "/Dup");
        write("Gvd/Test.47G", "x");
        write("Gvd/Alpha.47g", "x");
        write("Gvd/beta.47G", "x");
        write("Gvd/Zeta.txt", "x");
        write("Gvd/noext", "x");
        write("Gvd/Test.47g.bak", "x");
        write("Dup/a.txt", "1");
        write("Dup/A.TXT", "2");
        write("Data/Snd/Zvonek.WAV", "x");
        write("Data/Žst.TXT", "x");   // a Czech capital letter in the name
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void write(const std::string& rel, const std::string& bytes) {
        // Opening truncates, so a second write to the same name replaces the content; the stream
        // creates no directories, so the parent of rel must exist. Its destructor closes the file,
        // which puts the bytes within reach of a read right after the call.
        std::ofstream f(root + "/" + rel, std::ios::binary);
        f << bytes;
    }
    std::string at(const std::string& rel) const { return root + "/" + rel; }

    std::string root;
};

}  // namespace

TEST_F(FilesTest, ResolveMatchesComponentsCaseInsensitively) {
    EXPECT_EQ(files::resolve(root + "/gvd\\test.47g"), root + "/Gvd/Test.47G");
    EXPECT_EQ(files::resolve(root + "\\GVD\\TEST.47G"), root + "/Gvd/Test.47G");
    EXPECT_EQ(files::resolve(root + "/gvd/archiv"), root + "/Gvd/Archiv");
    EXPECT_EQ(files::resolve(root + "/data/snd/zvonek.wav"), root + "/Data/Snd/Zvonek.WAV");
    EXPECT_EQ(files::resolve(root + "/Gvd/Test.47G"), root + "/Gvd/Test.47G");   // exact: unchanged
}

TEST_F(FilesTest, ResolveFoldsCzechLetters) {
    // In UTF-8 ž is C5 BE and Ž is C5 BD, so folding only the ASCII letters would miss this name.
    EXPECT_EQ(files::resolve(root + "/data/žst.txt"), root + "/Data/Žst.TXT");
}

TEST_F(FilesTest, ResolveLeavesWhatItCannotFindNormalised) {
    // Gvd exists, yet the result keeps gvd: when the last component is not found, the found ones
    // are not respelled either, and only the separators change.
    EXPECT_EQ(files::resolve(root + "/gvd\\missing.47g"), root + "/gvd/missing.47g");
    EXPECT_EQ(files::resolve(root + "\\nothere\\test.47g"), root + "/nothere/test.47g");
    // Two names differ only in case and neither is exact: ambiguous, so not resolved.
    EXPECT_EQ(files::resolve(root + "/dup/a.Txt"), root + "/dup/a.Txt");
    EXPECT_EQ(files::resolve(root + "/Dup/a.txt"), root + "/Dup/a.txt");   // exact wins
    EXPECT_EQ(files::resolve(""), "");
}

TEST_F(FilesTest, ResolveRelativeToTheWorkingDirectory) {
    // The results are collected between the two chdir calls and compared after the second, so a
    // failed comparison cannot leave later tests in a directory that the teardown deletes.
    const std::string before = files::currentDirectory();
    ASSERT_EQ(::chdir(root.c_str()), 0);
    const std::string resolved = files::resolve("gvd\\test.47g");
    const std::string cwd = files::currentDirectory();
    const bool isFile = files::isFile("GVD/TEST.47G");
    ASSERT_EQ(::chdir(before.c_str()), 0);
    // A relative path stays relative: it is respelled, not prefixed with the working directory.
    EXPECT_EQ(resolved, "Gvd/Test.47G");
    // The temporary path may run through a symbolic link, so both sides are made canonical before
    // comparing.
    EXPECT_EQ(fs::canonical(cwd), fs::canonical(root));
    EXPECT_TRUE(isFile);
}

TEST_F(FilesTest, IsFileAndIsDirectory) {
    EXPECT_TRUE(files::isFile(root + "/gvd/test.47g"));
    EXPECT_FALSE(files::isDirectory(root + "/gvd/test.47g"));
    EXPECT_TRUE(files::isDirectory(root + "/gvd"));
    EXPECT_TRUE(files::isDirectory(root + "\\GVD\\archiv"));
    EXPECT_FALSE(files::isFile(root + "/gvd"));
    EXPECT_FALSE(files::isFile(root + "/gvd/none"));
    EXPECT_FALSE(files::isDirectory(root + "/none"));
}

TEST_F(FilesTest, Join) {
    EXPECT_EQ(files::join("Gvd", "a.47g"), "Gvd/a.47g");
    EXPECT_EQ(files::join("Gvd/", "a.47g"), "Gvd/a.47g");
    // An empty directory adds no slash, which would turn the name into an absolute path.
    EXPECT_EQ(files::join("", "a.47g"), "a.47g");
}

// A mask has to cover the whole name: *.47g leaves out Test.47g.bak. *.* also takes noext, which
// has no dot, and the subdirectory Archiv is in no result. Plain byte order would put beta after
// Zeta, since capitals come first in ASCII.
TEST_F(FilesTest, ListFilesByMaskSortedCaseInsensitively) {
    struct Case { std::string dir, mask; Names expected; };
    const std::vector<Case> cases = {
        {"Gvd", "*.47g", {"Alpha.47g", "beta.47G", "Test.47G"}},
        {"gvd", "*.47G", {"Alpha.47g", "beta.47G", "Test.47G"}},
        {"Gvd", "*.*", {"Alpha.47g", "beta.47G", "noext", "Test.47G", "Test.47g.bak", "Zeta.txt"}},
        {"Gvd", "*", {"Alpha.47g", "beta.47G", "noext", "Test.47G", "Test.47g.bak", "Zeta.txt"}},
        {"Gvd", "?e*", {"beta.47G", "Test.47G", "Test.47g.bak", "Zeta.txt"}},
        {"Gvd", "test.47?", {"Test.47G"}},
        {"Gvd", "t*.bak", {"Test.47g.bak"}},
        {"Gvd", "*.wav", {}},
        {"data\\snd", "*.wav", {"Zvonek.WAV"}},
        {"Nothing", "*.*", {}},   // a missing directory lists nothing
    };
    for (const auto& c : cases) EXPECT_EQ(files::listFiles(at(c.dir), c.mask), c.expected) << c.dir << " " << c.mask;
}

TEST_F(FilesTest, ListDirectories) {
    EXPECT_EQ(files::listDirectories(root), (Names{"Data", "Dup", "Gvd"}));
    EXPECT_EQ(files::listDirectories(at("gvd")), (Names{"Archiv"}));
    EXPECT_EQ(files::listDirectories(at("none")), Names{});
}

TEST_F(FilesTest, ReadBytes) {
    // The explicit length keeps the leading zero byte, at which a plain C string would end.
    write("Gvd/bytes.bin", std::string("\x00\x01\xFF", 3));
    EXPECT_EQ(files::readBytes(at("GVD\\BYTES.BIN")), (std::vector<uint8_t>{0x00, 0x01, 0xFF}));
    // The directory is matched by folding its case, but the exact A.TXT wins over a.txt, so the
    // content is 2 and not 1.
    EXPECT_EQ(files::readBytes(at("dup/A.TXT")), (std::vector<uint8_t>{'2'}));
}

TEST_F(FilesTest, MissingFileFailsWithTheSystemsText) {
    const std::string path = at("Gvd/missing.47g");
    try {
        files::readBytes(path);
        ADD_FAILURE() << "no failure";
    } catch (const forms::Failure& f) {
        EXPECT_EQ(std::string(f.what()), "Cannot open file \"" + path + "\". No such file or directory");
    }
    try {
        files::loadTextLines(path);
        ADD_FAILURE() << "no failure";
    } catch (const forms::Failure& f) {
        EXPECT_EQ(std::string(f.what()), "Cannot open file \"" + path + "\". No such file or directory");
    }
    try {
        // On POSIX a directory can be opened for reading and fails only at the read, so this case
        // covers a different error from the missing file, reported in the same form.
        files::readBytes(at("Gvd"));
        ADD_FAILURE() << "no failure";
    } catch (const forms::Failure& f) {
        EXPECT_EQ(std::string(f.what()), "Cannot open file \"" + at("Gvd") + "\". Is a directory");
    }
}

TEST_F(FilesTest, LoadTextLines) {
    struct Case { std::string bytes; Names expected; };
    // A line break ends a line rather than separating two: "one\n\n" gives "one" and one empty
    // line, not two. CR LF counts as a single break, while a lone CR or LF is one too. The last
    // case holds Windows-1250 bytes, such as 8E for Ž, and expects UTF-8. Its literals are split
    // after C8 and FD because the following e and c are hex digits and would be read into the
    // escape.
    const std::vector<Case> cases = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\rtwo", {"one", "two"}},
        {"one\r\n\r\nthree", {"one", "", "three"}},
        {"one\n\n", {"one", ""}},
        {"\r\n", {""}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"\x8EST Lorenov\r\nP\xF8\xEDvratice\r\n\xC8" "esk\xE1 Hutnice\nKral\xEDn v\xFD" "chod",
         {"ŽST Lorenov", "Přívratice", "Česká Hutnice", "Kralín východ"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        write("Gvd/lines.txt", cases[i].bytes);
        EXPECT_EQ(files::loadTextLines(at("gvd\\LINES.TXT")), cases[i].expected) << "case " << i;
    }
}
