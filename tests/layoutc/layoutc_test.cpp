// The layout compiler refuses a layout it cannot vouch for, with the program's own checks of every
// property, and its message names the file and the line of the fault, so that a build stops with
// "layouts/A8.json:12: control 'X': ...".
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the layout compiler as a child process on small throwaway layout directories and checks how
// it refuses each of them. A table of cases pairs a set of JSON files holding a fault with the
// start of the message expected for it. For each case the files are written out, the compiler is
// run through the shell, and its status and first line of stderr come back for comparison.
// Expected messages quote line numbers, so the line breaks in the shared JSON templates and in the
// cases are part of the expectations: adding a line to a template shifts the numbers of the cases
// built on it.
struct Result {
    // The raw value from std::system, which on POSIX is a wait status and not the exit code: an
    // exit code of 1 typically arrives as 256. Compare it with zero only.
    int status;
    std::string error;  // the first line the compiler wrote to stderr
};

// Writes the files into a fresh layouts directory and compiles one of them.
Result compile(const std::map<std::string, std::string>& files, const std::string& what) {
    // Lives across calls, so each case gets its own number; the process id in the path keeps test
    // processes running at the same time apart. The first call of process 4711 uses
    // layoutc-test-4711-1.
    static int run = 0;
    const fs::path root = fs::temp_directory_path() / ("layoutc-test-" + std::to_string(getpid()) + "-" + std::to_string(++run));
    // Process ids are reused, so an interrupted earlier run may have left a directory of this
    // name, and its files would mix with the new ones. Removing a path that does not exist is no
    // error.
    fs::remove_all(root);
    for (auto& [path, text] : files) {
        // Creates the layouts directory itself as well as subdirectories such as fragments or
        // pictures. The root exists only through this call, so an empty file map would leave the
        // cd below without a target.
        fs::create_directories((root / "layouts" / path).parent_path());
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // text is on disk before the compiler starts.
        std::ofstream(root / "layouts" / path) << text;
    }
    // Changing into the root first lets the compiler be given relative paths, which is why the
    // expected messages start with "layouts/" and hold no temporary directory name. It also puts
    // err.txt inside the root. LAYOUTC is resolved after the cd, so a path in it must be absolute.
    const std::string cmd = "cd '" + root.string() + "' && " + LAYOUTC + " " + what + " layouts out 2> err.txt";
    // Blocks until the shell has ended, so err.txt is complete when it is opened.
    const int status = std::system(cmd.c_str());
    std::ifstream in(root / "err.txt");
    std::string line;
    // Drops the newline and ignores any further lines. If nothing was written, or err.txt is
    // missing, the line stays empty and the comparison in the test fails.
    std::getline(in, line);
    // The stream is still open here, which POSIX allows; the line has already been copied out of
    // it.
    fs::remove_all(root);
    return {status, line};
}

const char* const kWindow = R"({
  "form": {"name": "W"},
  "controls": [
    {"kind": "Panel", "name": "P1", "left": 0},
    {"kind": "Panel", "name": "P2", "left": 0},
    {"kind": "Label", "name": "L3", "parent": "P1"}
  ],
  "families": [
FAMILY
  ]
})";

std::string windowWith(const std::string& family) {
    std::string s = kWindow;
    // The 6 is the length of the placeholder and must change with it. The search is
    // case-sensitive, so the "families" key is not matched; if the placeholder were gone, replace
    // would throw std::out_of_range.
    return s.replace(s.find("FAMILY"), 6, family);
}

// A fragment that is valid in itself but needs a Panel called P1 from the window including it. The
// two cases using it give a window without P1 and one where P1 is a Label, so the fault is
// reported at the include line of W.json, not in the fragment.
const char* const kFragment = R"({
  "type": "Bar", "member": "TheBar",
  "uses": {"P1": "Panel"},
  "controls": [
    {"kind": "Label", "name": "Slower", "parent": "P1"},
    {"kind": "Label", "name": "Faster", "parent": "P1"}
  ],
  "forms": {"W": {"Faster": {"left": 3}}}
})";

}  // namespace

TEST(LayoutCompiler, ErrorsNameTheFileAndTheLine) {
    struct Case {
        // Printed when an expectation fails, to tell which entry of the table it was.
        const char* what;
        // Keys are paths below layouts/, values the file contents.
        std::map<std::string, std::string> files;
        // Only the beginning of the message has to match. The case of the invalid picture file
        // relies on this: its text stops after "property 'picture': " and leaves the reason open.
        std::string error;
    };
    const std::string frag = kFragment;
    auto withInclude = [](const std::string& controls) {
        return "{\n  \"form\": {\"name\": \"W\"},\n  \"controls\": [\n" + controls + "\n  ]\n}";
    };
    const std::string p1 = "    {\"kind\": \"Panel\", \"name\": \"P1\"},\n";
    const std::vector<Case> cases = {
        {"syntax", {{"W.json", "{\n  \"form\": {\"name\": \"W\"},\n  \"controls\": [\n    {\"kind\": \"Panel\",}\n  ]\n}"}},
         "layouts/W.json:4: parse error at line 4, column 22: syntax error while parsing object key - unexpected '}'; expected string literal"},
        {"unknown kind", {{"W.json", withInclude("    {\"kind\": \"Lable\",\n     \"name\": \"L\"}")}},
         "layouts/W.json:4: control 'L': property 'kind': unknown kind 'Lable'"},
        {"parent after the child", {{"W.json", withInclude("    {\"kind\": \"Label\", \"name\": \"L\",\n     \"parent\": \"P\"},\n" + p1.substr(0, p1.size() - 2))}},
         "layouts/W.json:5: control 'L': property 'parent': 'P' does not come before it"},
        {"missing picture", {{"W.json", withInclude("    {\"kind\": \"Image\", \"name\": \"I\", \"picture\": \"pictures/x.bmp\"}")}},
         "layouts/W.json:4: control 'I': property 'picture': 'pictures/x.bmp' does not exist in layouts/"},
        {"a name used twice", {{"W.json", withInclude(p1 + "    {\"kind\": \"Label\", \"name\": \"P1\"}")}},
         "layouts/W.json:5: control 'P1': property 'name': the name is used twice"},
        {"misspelled family member", {{"W.json", windowWith("    {\"name\": \"Ps\", \"first\": 1, \"last\": 2, \"control\": \"P{i}\"},\n    {\"name\": \"Qs\", \"control\": [\"P1\", \"P3\"]}")}},
         "layouts/W.json:10: family 'Qs': 'P3' is no control of the window"},
        {"family of mixed kinds", {{"W.json", windowWith("    {\"name\": \"Ps\", \"control\": [\"P1\",\n     \"L3\"]}")}},
         "layouts/W.json:9: family 'Ps': 'L3' is a Label, 'P1' a Panel: a member's controls are of one kind"},
        {"members of different lengths", {{"W.json", windowWith("    {\"name\": \"Rows\", \"members\": {\n      \"A\": [\"P1\", \"P2\"],\n      \"B\": [\"L3\"]}}")}},
         "layouts/W.json:11: family 'Rows': member 'B': gives 1 names where the family has 2"},
        {"pattern without an index", {{"W.json", windowWith("    {\"name\": \"Ps\", \"first\": 1, \"last\": 2, \"control\": \"P1\"}")}},
         "layouts/W.json:9: the pattern 'P1' holds no {i}"},
        {"family named as a control", {{"W.json", windowWith("    {\"name\": \"P2\", \"control\": [\"P1\"]}")}},
         "layouts/W.json:9: family 'P2': the name is taken by a control or another family"},
        {"family handler on a control that binds the event itself",
         {{"W.json", "{\n  \"form\": {\"name\": \"W\"},\n  \"controls\": [\n    {\"kind\": \"Panel\", \"name\": \"P1\"},\n"
                     "    {\"kind\": \"Panel\", \"name\": \"P2\", \"events\": {\"OnClick\": \"Own\"}}\n  ],\n"
                     "  \"families\": [\n    {\"name\": \"Ps\", \"first\": 1, \"last\": 2, \"control\": \"P{i}\",\n"
                     "     \"events\": {\"OnMouseDown\": \"PDown\",\n       \"OnClick\": \"PClick\"}}\n  ]\n}"}},
         "layouts/W.json:10: family 'Ps': 'P2' binds OnClick itself"},
        {"family handler on an element of an array that binds the event itself",
         {{"W.json", "{\n  \"form\": {\"name\": \"W\"},\n  \"controls\": [\n    {\"kind\": \"Panel\", \"name\": \"P1\"},\n"
                     "    {\"kind\": \"Panel\", \"name\": \"P2\", \"events\": {\"OnClick\": \"Own\"}}\n  ],\n"
                     "  \"families\": [\n    {\"name\": \"Rows\", \"members\": {\"Cells\": {\"each\": [[\"P1\"], [\"P2\"]]}},\n"
                     "     \"events\": {\"Cells\": {\"OnClick\": \"CellClick\"}}}\n  ]\n}"}},
         "layouts/W.json:9: family 'Rows': 'P2' binds OnClick itself"},
        {"family handler on an unknown member", {{"W.json", windowWith("    {\"name\": \"Rows\", \"members\": {\"A\": [\"P1\", \"P2\"]},\n     \"events\": {\"B\": {\"OnClick\": \"X\"}}}")}},
         "layouts/W.json:10: family 'Rows': 'B' is no member of the family"},
        {"fault in a fragment", {{"W.json", withInclude(p1 + "    {\"include\": \"fragments/bar.json\"}")},
                                 {"fragments/bar.json", "{\"controls\": [\n  {\"kind\": \"Label\", \"name\": \"X\"},\n  {\"kind\": \"Labl\", \"name\": \"Y\"}\n]}"}},
         "layouts/fragments/bar.json:3: control 'Y': property 'kind': unknown kind 'Labl'"},
        {"override of a control the fragment lacks",
         {{"W.json", withInclude(p1 + "    {\"include\": \"fragments/bar.json\"}")},
          {"fragments/bar.json", "{\"controls\": [],\n \"forms\": {\"W\": {\n   \"Z\": {\"left\": 1}}}}"}},
         "layouts/fragments/bar.json:3: override for W names 'Z', which the fragment does not hold"},
        {"a used control the window lacks", {{"W.json", withInclude("    {\"kind\": \"Label\", \"name\": \"P0\"},\n    {\"include\": \"fragments/bar.json\"}")}, {"fragments/bar.json", frag}},
         "layouts/W.json:5: the fragment 'fragments/bar.json' uses the control 'P1', which the window does not hold"},
        {"a used control of another kind", {{"W.json", withInclude("    {\"kind\": \"Label\", \"name\": \"P1\"},\n    {\"include\": \"fragments/bar.json\"}")}, {"fragments/bar.json", frag}},
         "layouts/W.json:5: the fragment 'fragments/bar.json' uses 'P1' as a Panel; the window's is a Label"},
        {"an alias that is not an identifier", {{"W.json", withInclude("    {\"kind\": \"Label\", \"name\": \"L\",\n     \"alias\": \"a b\"}")}},
         "layouts/W.json:5: control 'L': property 'alias': expected an identifier"},
        {"an alias that names another control", {{"W.json", withInclude(p1 + "    {\"kind\": \"Label\", \"name\": \"L\",\n     \"alias\": \"P1\"}")}},
         "layouts/W.json:6: control 'L': property 'alias': 'P1' is the name of a control or another alias"},
        {"an alias in a typed fragment that names another control",
         {{"W.json", withInclude(p1 + "    {\"include\": \"fragments/bar.json\"}")},
          {"fragments/bar.json", "{\"type\": \"Bar\", \"member\": \"TheBar\",\n \"controls\": [{\"kind\": \"Label\", \"name\": \"X\"},\n"
                                 "  {\"kind\": \"Label\", \"name\": \"Y\", \"alias\": \"X\"}]}"}},
         "layouts/fragments/bar.json:3: control 'Y': property 'alias': 'X' is the name of a control or another alias"},
        {"an alias overridden by a window", {{"W.json", withInclude(p1 + "    {\"include\": \"fragments/bar.json\"}")},
                                             {"fragments/bar.json", "{\"controls\": [{\"kind\": \"Label\", \"name\": \"X\"}],\n \"forms\": {\"W\": {\n   \"X\": {\"alias\": \"Z\"}}}}"}},
         "layouts/fragments/bar.json:3: override of 'X': a window's copy keeps the kind, the name and the alias"},
        // The program's own checks of every property, run at build time.
        {"unknown property", {{"W.json", withInclude("    {\"kind\": \"Label\", \"name\": \"L\",\n     \"lft\": 3}")}},
         "layouts/W.json:5: control 'L': property 'lft': unknown property of a Label"},
        {"part of a font", {{"W.json", withInclude("    {\"kind\": \"Label\", \"name\": \"L\", \"font\": {\"family\": \"Arial\",\n     \"size\": \"big\"}}")}},
         "layouts/W.json:5: control 'L': property 'font.size': expected a whole number"},
        {"event the kind lacks", {{"W.json", withInclude("    {\"kind\": \"Label\", \"name\": \"L\", \"events\": {\"OnClick\": \"LClick\",\n     \"OnTimer\": \"Tick\"}}")}},
         "layouts/W.json:5: control 'L': property 'events.OnTimer': a Label has no event OnTimer"},
        {"property of the form", {{"W.json", "{\n  \"form\": {\"name\": \"W\",\n    \"borderStyle\": \"thick\"}\n}"}},
         "layouts/W.json:3: property 'borderStyle': 'thick' is not one of none, single, sizeable, dialog"},
        {"a page that is not one", {{"W.json", withInclude("    {\"kind\": \"PageControl\", \"name\": \"Tabs\",\n     \"activePage\": \"P1\"},\n" + p1.substr(0, p1.size() - 2))}},
         "layouts/W.json:5: control 'Tabs': property 'activePage': 'P1' is not a page of it"},
        {"picture that is none", {{"W.json", withInclude("    {\"kind\": \"Image\", \"name\": \"I\",\n     \"picture\": \"pictures/x.bmp\"}")}, {"pictures/x.bmp", "not a picture"}},
         "layouts/W.json:5: control 'I': property 'picture': "},
        {"property in a window's override", {{"W.json", withInclude(p1 + "    {\"include\": \"fragments/bar.json\"}")},
                                             {"fragments/bar.json", "{\"controls\": [{\"kind\": \"Label\", \"name\": \"X\"}],\n \"forms\": {\"W\": {\"X\": {\n   \"color\": [1, 2]}}}}"}},
         "layouts/fragments/bar.json:3: control 'X': property 'color': a colour is [r, g, b]"},
        {"fault in a window's override", {{"W.json", withInclude(p1 + "    {\"include\": \"fragments/bar.json\"}")},
                                          {"fragments/bar.json", "{\"controls\": [{\"kind\": \"Label\", \"name\": \"X\"}],\n \"forms\": {\"W\": {\"X\": {\n   \"parent\": \"Q\"}}}}"}},
         "layouts/fragments/bar.json:3: control 'X': property 'parent': 'Q' does not come before it"},
    };
    for (const Case& c : cases) {
        // The window is what gets compiled in every case, even where the fault is in a fragment,
        // which is reached through the window's include.
        const Result r = compile(c.files, "layouts/W.json");
        // EXPECT, not ASSERT, so one failing case does not hide the results of those after it.
        EXPECT_NE(r.status, 0) << c.what;
        // Cuts the actual message to the expected length before comparing. A shorter or empty
        // message is no problem for substr and simply compares unequal; the full line is printed
        // on failure.
        EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << c.what << ": " << r.error;
    }
}
