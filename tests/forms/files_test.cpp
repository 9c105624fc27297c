/*
 * Checks the file lookup, listing and reading functions of forms::files against a real directory
 * tree, so that names given in the wrong case or with backslashes have to be matched to what is on
 * disk. The fixture builds a fresh tree under the temporary directory before each of its tests and
 * removes it afterwards; the tests add further files to it as they need them. Failures are
 * compared as whole Czech sentences, so a change of wording in the library shows up here. The tree
 * needs a case-sensitive file system, because Dup holds two names that differ only in case.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/failure.h"
#include "forms/files.h"
#include "support/failure.h"

namespace files = forms::files;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using testing_support::failureOf;

namespace {

// A temporary directory with names in mixed case, removed after each test. (The tests write
// their fixtures; the library under test never writes.)
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer; afterwards
        // the same string holds the real path.
        std::string tmpl = (fs::temp_directory_path() / "lorenov-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        // The directories must exist before the writes below, since an ofstream creates a file but
        // not its parent directory.
        fs::create_directories(root + "/Gvd/Archiv");
        fs::create_directories(root + "/Data/Snd");
        fs::create_directories(root + "/Dup");
        // The extension appears in both cases, and Test.47g.bak carries it in the middle, which
        // catches a mask that is not held to the end of the name.
        write("Gvd/Test.47G", "x");
        write("Gvd/Alpha.47g", "x");
        write("Gvd/beta.47G", "x");
        write("Gvd/Zeta.txt", "x");
        write("Gvd/noext", "x");
        write("Gvd/Test.47g.bak", "x");
        // The different contents tell which of the two files was opened.
        write("Dup/a.txt", "1");
        write("Dup/A.TXT", "2");
        write("Data/Snd/Zvonek.WAV", "x");
        write("Data/Žst.TXT", "x");   // a Czech capital letter in the name
    }
    void TearDown() override {
        // With an error code, remove_all reports a failed removal there instead of throwing out of
        // the teardown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Replaces a file that already exists. Binary mode keeps line breaks byte for byte, and the
    // stream closes on return, so the bytes are there for the next read.
    void write(const std::string& rel, const std::string& bytes) {
        std::ofstream f(root + "/" + rel, std::ios::binary);
        f << bytes;
    }
    // Only puts the root in front: case and backslashes in rel reach the library as written.
    std::string at(const std::string& rel) const { return root + "/" + rel; }

    std::string root;
};

}  // namespace

// Either slash separates components, and the result has forward slashes and the spelling found on
// disk.
TEST_F(FilesTest, ResolveMatchesComponentsCaseInsensitively) {
    EXPECT_EQ(files::resolve(root + "/gvd\\test.47g"), root + "/Gvd/Test.47G");
    EXPECT_EQ(files::resolve(root + "\\GVD\\TEST.47G"), root + "/Gvd/Test.47G");
    EXPECT_EQ(files::resolve(root + "/gvd/archiv"), root + "/Gvd/Archiv");
    EXPECT_EQ(files::resolve(root + "/data/snd/zvonek.wav"), root + "/Data/Snd/Zvonek.WAV");
    EXPECT_EQ(files::resolve(root + "/Gvd/Test.47G"), root + "/Gvd/Test.47G");   // exact: unchanged
}

// In UTF-8 the two letters differ in their second byte (C5 BD and C5 BE), so folding ASCII letters
// alone would not match them.
TEST_F(FilesTest, ResolveFoldsCzechLetters) {
    EXPECT_EQ(files::resolve(root + "/data/žst.txt"), root + "/Data/Žst.TXT");
}

// Resolution is all or nothing: when one component fails, the earlier ones keep their given
// spelling too. Here gvd stays gvd although Gvd exists, and only the backslashes change.
TEST_F(FilesTest, ResolveLeavesWhatItCannotFindNormalised) {
    EXPECT_EQ(files::resolve(root + "/gvd\\missing.47g"), root + "/gvd/missing.47g");
    EXPECT_EQ(files::resolve(root + "\\nothere\\test.47g"), root + "/nothere/test.47g");
    // Two names differ only in case and neither is exact: ambiguous, so not resolved.
    EXPECT_EQ(files::resolve(root + "/dup/a.Txt"), root + "/dup/a.Txt");
    EXPECT_EQ(files::resolve(root + "/Dup/a.txt"), root + "/Dup/a.txt");   // exact wins
    EXPECT_EQ(files::resolve(""), "");
    // A file does not stand for a directory.
    EXPECT_EQ(files::resolve(root + "/gvd\\test.47g\\"), root + "/gvd/test.47g/");
    // A trailing separator asks for a directory; it is kept, as a forward slash, when the path
    // resolves.
    EXPECT_EQ(files::resolve(root + "/gvd\\archiv\\"), root + "/Gvd/Archiv/");
}

// The working directory belongs to the whole process, so the results are collected first and
// checked only after it is restored. A relative path resolves to a relative one.
TEST_F(FilesTest, ResolveRelativeToTheWorkingDirectory) {
    const std::string before = files::currentDirectory();
    ASSERT_EQ(::chdir(root.c_str()), 0);
    const std::string resolved = files::resolve("gvd\\test.47g");
    const std::string cwd = files::currentDirectory();
    const bool isFile = files::isFile("GVD/TEST.47G");
    ASSERT_EQ(::chdir(before.c_str()), 0);
    EXPECT_EQ(resolved, "Gvd/Test.47G");
    // Both sides are made canonical because the temporary directory may be reached through a
    // symbolic link.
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

// A slash is added only where one is needed; an empty directory must not turn the name into an
// absolute path.
TEST_F(FilesTest, Join) {
    EXPECT_EQ(files::join("Gvd", "a.47g"), "Gvd/a.47g");
    EXPECT_EQ(files::join("Gvd/", "a.47g"), "Gvd/a.47g");
    EXPECT_EQ(files::join("", "a.47g"), "a.47g");
}

// In byte order Test.47G would come before beta.47G, as capitals sort first; the expected lists
// rule that out. The mask *.* also takes noext, which has no dot, and the directory Archiv is not
// listed among the files.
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
        {"Stars", "*.47g", {"*.47g", "*x.47g", "a*b.47g", "x*.47G"}},
        {"Stars", "a*b*", {"a*b.47g"}},
    };
    // Stars are legal in names here. The file named just * matches neither mask used on this
    // directory.
    fs::create_directories(root + "/Stars");
    for (const char* name : {"x*.47G", "a*b.47g", "*.47g", "*x.47g", "*"}) write(std::string("Stars/") + name, "x");
    for (const auto& c : cases) EXPECT_EQ(files::listFiles(at(c.dir), c.mask), c.expected) << c.dir << " " << c.mask;
}

// The case abcbc with a*bc needs backtracking: the star first stops before the bc at index 1,
// which leaves bc over, and must then stretch across it to reach the final bc. A question mark
// takes exactly one character, so it does not match an empty name.
TEST(FileMask, StarsAndQuestionMarks) {
    struct Case { const char* name; const char* mask; bool matches; };
    const Case cases[] = {
        {"Test.47G", "*.47g", true},    {"Test.47G", "t??t.*", true},  {"Test.47g.bak", "*.47g", false},
        {"", "*", true},                {"", "?", false},              {"abc", "a*c", true},
        {"abcbc", "a*bc", true},        {"abcb", "a*bc", false},       {"Žst", "ž*", true},
        // A '*' in the name is an ordinary character, and the mask's '*' still matches across it.
        {"*x.47g", "*.47g", true},      {"**", "*", true},             {"a*b", "a?b", true},
        {"*", "a*", false},             {"x*y*z", "*y*z", true},
    };
    for (const auto& c : cases) EXPECT_EQ(files::matchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

// Gives the bare names of direct subdirectories, sorted; files are left out and a missing
// directory gives an empty list.
TEST_F(FilesTest, ListDirectories) {
    EXPECT_EQ(files::listDirectories(root), (Names{"Data", "Dup", "Gvd"}));
    EXPECT_EQ(files::listDirectories(at("gvd")), (Names{"Archiv"}));
    EXPECT_EQ(files::listDirectories(at("none")), Names{});
}

TEST_F(FilesTest, ReadBytes) {
    // The length is passed because the leading zero byte would otherwise end the string at once.
    write("Gvd/bytes.bin", std::string("\x00\x01\xFF", 3));
    EXPECT_EQ(files::readBytes(at("GVD\\BYTES.BIN"), files::kTimetableFile), (std::vector<uint8_t>{0x00, 0x01, 0xFF}));
    // The directory is matched by folding while the file name is exact, so A.TXT is read and not
    // its twin a.txt.
    EXPECT_EQ(files::readBytes(at("dup/A.TXT"), files::kTimetableFile), (std::vector<uint8_t>{'2'}));
}

// A pipe, a device or a directory in place of a data file fails at once: nothing waits for a
// writer or reads without end.
TEST_F(FilesTest, OnlyRegularFilesAreRead) {
    // Opening a pipe for reading normally blocks until a writer appears, so a broken check would
    // hang this test rather than fail it.
    ASSERT_EQ(::mkfifo(at("Gvd/pipe.47g").c_str(), 0600), 0);
    // The link itself is harmless to open; its target is the endless device, so the kind of file
    // must be judged after following the link.
    fs::create_symlink("/dev/zero", at("Gvd/zero.47g"));
    fs::create_symlink(at("Gvd/Alpha.47g"), at("Gvd/link.47g"));
    for (const char* name : {"Gvd/pipe.47g", "Gvd/zero.47g"}) {
        EXPECT_EQ(failureOf([&] { files::readBytes(at(name), files::kTimetableFile); }),
                  "Soubor „" + at(name) + "“ nelze otevřít: není to obyčejný soubor.");
        EXPECT_EQ(failureOf([&] { files::loadTextLines(at(name), files::kTimetableFile); }),
                  "Soubor „" + at(name) + "“ nelze otevřít: není to obyčejný soubor.");
    }
    EXPECT_EQ(files::loadTextLines(at("Gvd/link.47g"), files::kTimetableFile), Names{"x"});   // a link to a file is read
}

TEST_F(FilesTest, ReadsAreBoundedByTheirLimit) {
    // The first number limits bytes, the second lines.
    const files::ReadLimit limit{10, 3};
    struct Case { std::string bytes; std::string failure; };
    const std::vector<Case> cases = {
        {"0123456789", ""},                         // exactly the bytes allowed
        {"0123456789A", "je větší než 10 bajtů"},
        {"a\nb\r\nc", ""},                          // exactly the lines allowed
        {"a\nb\r\nc\n", ""},                        // a final line break adds no line
        {"a\nb\nc\nd", "má více než 3 řádky"},
        {"\n\n\n\n", "má více než 3 řádky"},    // empty lines count
    };
    // Each pass overwrites the same file, and the check after the loop relies on the four bytes
    // the last case leaves there.
    for (const auto& c : cases) {
        write("Gvd/limit.txt", c.bytes);
        const std::string f = failureOf([&] { files::loadTextLines(at("Gvd/limit.txt"), limit); });
        EXPECT_EQ(f, c.failure.empty() ? "(no failure)" : "Soubor „" + at("Gvd/limit.txt") + "“ nelze otevřít: " + c.failure + ".")
            << c.bytes;
    }
    // Four bytes exceed the limit of three. The line limit of zero plays no part in reading raw
    // bytes.
    EXPECT_EQ(failureOf([&] { files::readBytes(at("Gvd/limit.txt"), files::ReadLimit{3, 0}); }),
              "Soubor „" + at("Gvd/limit.txt") + "“ nelze otevřít: je větší než 3 bajty.");
    // The program's own limits are stated in whole megabytes.
    write("Gvd/big.47g", std::string((8u << 20) + 1, '\n'));
    // This file of 8388609 line breaks exceeds both limits; the size is what gets reported.
    EXPECT_EQ(failureOf([&] { files::loadTextLines(at("Gvd/big.47g"), files::kTimetableFile); }),
              "Soubor „" + at("Gvd/big.47g") + "“ nelze otevřít: je větší než 8 MB.");
    // One line break too many, yet only about 100 kB, so the line limit alone is exceeded.
    write("Gvd/big.47g", std::string(files::kTimetableFile.lines + 1, '\n'));
    EXPECT_EQ(failureOf([&] { files::loadTextLines(at("Gvd/big.47g"), files::kTimetableFile); }),
              "Soubor „" + at("Gvd/big.47g") + "“ nelze otevřít: má více než 100000 řádků.");
}

// Catching forms::Failure also pins the type: any other exception escapes and fails the test. A
// directory exists but cannot be read as a file, so it has a reason of its own.
TEST_F(FilesTest, MissingFileFailsWithTheSystemsReasonInCzech) {
    const std::string path = at("Gvd/missing.47g");
    try {
        files::readBytes(path, files::kTimetableFile);
        ADD_FAILURE() << "no failure";
    } catch (const forms::Failure& f) {
        EXPECT_EQ(std::string(f.what()), "Soubor „" + path + "“ nelze otevřít: soubor nebo složka neexistuje.");
    }
    try {
        files::loadTextLines(path, files::kTimetableFile);
        ADD_FAILURE() << "no failure";
    } catch (const forms::Failure& f) {
        EXPECT_EQ(std::string(f.what()), "Soubor „" + path + "“ nelze otevřít: soubor nebo složka neexistuje.");
    }
    try {
        files::readBytes(at("Gvd"), files::kTimetableFile);
        ADD_FAILURE() << "no failure";
    } catch (const forms::Failure& f) {
        EXPECT_EQ(std::string(f.what()), "Soubor „" + at("Gvd") + "“ nelze otevřít: je to složka, ne soubor.");
    }
}

TEST_F(FilesTest, LoadTextLines) {
    struct Case { std::string bytes; Names expected; };
    // CR, LF and CRLF each count as one break, and a break ends a line without opening another. So
    // a\r\r\nb is CR, then CRLF, giving a, an empty line and b, while \n\r is two breaks and gives
    // two empty lines. The last case holds Windows-1250 bytes, which must come out as UTF-8; its
    // literals are split where a following letter would be read as part of the hex escape.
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
        {"a\r\r\nb", {"a", "", "b"}},
        {"\n\r", {"", ""}},
        {"\x8EST Lorenov\r\nP\xF8\xEDvratice\r\n\xC8" "esk\xE1 Hutnice\nKral\xEDn v\xFD" "chod",
         {"ŽST Lorenov", "Přívratice", "Česká Hutnice", "Kralín východ"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        write("Gvd/lines.txt", cases[i].bytes);
        EXPECT_EQ(files::loadTextLines(at("gvd\\LINES.TXT"), files::kTimetableFile), cases[i].expected) << "case " << i;
        // The line count is taken from the raw bytes and must agree with what loading yields,
        // including for empty input and a final break.
        EXPECT_EQ(files::countLines(cases[i].bytes), cases[i].expected.size()) << "case " << i;
    }
}
