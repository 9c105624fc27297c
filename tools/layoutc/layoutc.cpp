// The layout compiler: turns layouts/<Window>.json into a C++ form class with one typed member per
// named control, and embeds the layout text and the pictures it names into the program.
//
//   layoutc <layout.json> <layouts dir> <output dir>
//
// It checks what can be checked without running the program (JSON syntax, known kinds, unique
// names, parents before children, pictures present); the program checks every property when it
// builds the form, and the first test that creates the window fails on any error.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const std::map<std::string, std::string> kCppTypes = {
    {"Panel", "Panel"}, {"GroupBox", "GroupBox"}, {"PageControl", "PageControl"}, {"TabSheet", "TabSheet"},
    {"Label", "Label"}, {"Image", "Image"}, {"Shape", "Shape"}, {"Edit", "Edit"}, {"SpinEdit", "SpinEdit"},
    {"Memo", "Memo"}, {"ComboBox", "ComboBox"}, {"ListBox", "ListBox"}, {"CheckBox", "CheckBox"},
    {"RadioButton", "RadioButton"}, {"CheckListBox", "CheckListBox"}, {"Button", "Button"},
    {"ScrollBar", "ScrollBar"}, {"ProgressBar", "ProgressBar"}, {"MediaPlayer", "MediaPlayer"},
    {"Timer", "Timer"}, {"FileListBox", "FileListBox"}, {"DirectoryListBox", "DirectoryListBox"},
    {"DriveComboBox", "DriveComboBox"}};

[[noreturn]] void fail(const std::string& file, const std::string& what) {
    std::cerr << "layout " << file << ": " << what << "\n";
    std::exit(1);
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool isIdentifier(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Writes a file only when its content changes, so unchanged layouts do not rebuild their users.
void writeIfChanged(const fs::path& p, const std::string& content) {
    if (readFile(p) == content) return;
    std::ofstream out(p, std::ios::binary);
    out << content;
    if (!out) {
        std::cerr << "layoutc: cannot write " << p << "\n";
        std::exit(1);
    }
}

// The layout text as a sequence of string-literal chunks (compilers limit one literal's length).
std::string cppLiteral(const std::string& s) {
    std::string out;
    const size_t chunk = 4000;
    for (size_t i = 0; i < s.size(); i += chunk) {
        std::string part = s.substr(i, chunk);
        out += "    R\"__L(" + part + ")__L\"\n";
    }
    if (out.empty()) out = "    \"\"\n";
    return out;
}

// Replaces every {"include": "fragments/x.json"} item of the control list by the fragment's
// controls. A fragment is {"controls": [...], "forms": {"A8": {"B1": {"height": 161}}}}: the
// controls shared by several windows, and per window the properties in which that window's copy
// differs. Fragments do not include others.
void expandIncludes(json& doc, const fs::path& layoutsDir, const std::string& file) {
    if (!doc.contains("controls")) return;
    std::string formName = doc["form"].value("name", "");
    json out = json::array();
    for (json& c : doc["controls"]) {
        if (!c.is_object() || !c.contains("include")) {
            out.push_back(std::move(c));
            continue;
        }
        if (!c["include"].is_string() || c.size() != 1) fail(file, "an include item is {\"include\": \"<fragment>\"} alone");
        std::string inc = c["include"].get<std::string>();
        std::string text = readFile(layoutsDir / inc);
        if (text.empty()) fail(file, "include '" + inc + "' cannot be read");
        json frag;
        try {
            frag = json::parse(text);
        } catch (const json::exception& e) {
            fail(inc, e.what());
        }
        if (!frag.is_object() || !frag.contains("controls") || !frag["controls"].is_array()) fail(inc, "a fragment is {\"controls\": [...]}");
        json overrides = json::object();
        if (frag.contains("forms") && frag["forms"].contains(formName)) overrides = frag["forms"][formName];
        std::set<std::string> used;
        for (json& fc : frag["controls"]) {
            if (!fc.is_object() || fc.contains("include")) fail(inc, "fragments hold controls only");
            std::string name = fc.value("name", "");
            if (overrides.contains(name)) {
                if (!overrides[name].is_object()) fail(inc, "override of '" + name + "' is not an object");
                if (overrides[name].contains("omit") && overrides[name]["omit"] == true) {
                    used.insert(name);
                    continue;
                }
                for (auto& [k, v] : overrides[name].items()) fc[k] = v;
                used.insert(name);
            }
            out.push_back(std::move(fc));
        }
        for (auto& [name, v] : overrides.items())
            if (!used.count(name)) fail(inc, "override for " + formName + " names '" + name + "', which the fragment does not hold");
    }
    doc["controls"] = std::move(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: layoutc <layout.json> <layouts dir> <output dir>\n";
        return 2;
    }
    fs::path input = argv[1], layoutsDir = argv[2], outDir = argv[3];
    std::string file = input.filename().string();
    std::string base = input.stem().string();
    std::string text = readFile(input);
    if (text.empty()) fail(file, "cannot read the file or it is empty");
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        fail(file, e.what());
    }
    if (!doc.is_object() || !doc.contains("form") || !doc["form"].is_object()) fail(file, "no \"form\" object");
    expandIncludes(doc, layoutsDir, file);
    text = doc.dump(1);
    const json& form = doc["form"];
    if (!form.contains("name") || !form["name"].is_string()) fail(file, "the form has no name");
    std::string formName = form["name"].get<std::string>();
    if (formName != base) fail(file, "the form's name '" + formName + "' differs from the file name");
    std::string cls = form.contains("class") && form["class"].is_string() ? form["class"].get<std::string>() : "T" + formName;
    if (!isIdentifier(cls) || !isIdentifier(formName)) fail(file, "the form's name and class must be identifiers");

    std::vector<std::pair<std::string, std::string>> members;  // name, C++ type
    std::set<std::string> names;
    std::vector<std::string> pictures;
    std::set<std::string> pictureSet;
    const json& controls = doc.contains("controls") ? doc["controls"] : json::array();
    if (!controls.is_array()) fail(file, "\"controls\" is not a list");
    for (const json& c : controls) {
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) fail(file, "a control without a name");
        std::string name = c["name"].get<std::string>();
        if (!isIdentifier(name)) fail(file, "control '" + name + "': the name is not an identifier");
        if (!names.insert(name).second) fail(file, "control '" + name + "': the name is used twice");
        if (!c.contains("kind") || !c["kind"].is_string()) fail(file, "control '" + name + "': no kind");
        auto kt = kCppTypes.find(c["kind"].get<std::string>());
        if (kt == kCppTypes.end()) fail(file, "control '" + name + "': unknown kind '" + c["kind"].get<std::string>() + "'");
        if (c.contains("parent")) {
            if (!c["parent"].is_string()) fail(file, "control '" + name + "': property 'parent': expected a text");
            std::string p = c["parent"].get<std::string>();
            if (!p.empty() && (!names.count(p) || p == name)) fail(file, "control '" + name + "': property 'parent': '" + p + "' does not come before it");
        }
        if (c.contains("picture")) {
            if (!c["picture"].is_string()) fail(file, "control '" + name + "': property 'picture': expected a text");
            std::string pic = c["picture"].get<std::string>();
            if (!fs::is_regular_file(layoutsDir / pic)) fail(file, "control '" + name + "': property 'picture': '" + pic + "' does not exist in layouts/");
            if (pictureSet.insert(pic).second) pictures.push_back(pic);
        }
        members.emplace_back(name, kt->second);
    }

    fs::create_directories(outDir);
    std::ostringstream h;
    h << "// Generated by layoutc from layouts/" << file << ". Do not edit.\n"
      << "#pragma once\n#include \"platform/application.h\"\n#include \"platform/control.h\"\n#include \"platform/form.h\"\n\n"
      << "class " << cls << " : public forms::Form {\npublic:\n"
      << "    explicit " << cls << "(forms::Application& app);\n"
      << "    ~" << cls << "() override;\n"
      << "    static constexpr const char* LayoutFile = \"" << file << "\";\n\n";
    for (auto& [n, t] : members) h << "    forms::" << t << "* " << n << " = nullptr;\n";
    h << "};\n\n// The window's current object (re-created windows replace it).\nextern " << cls << "* " << formName << ";\n";

    std::ostringstream cpp;
    cpp << "// Generated by layoutc from layouts/" << file << ". Do not edit.\n"
        << "#include \"layouts/" << base << "_layout.h\"\n#include \"platform/layout.h\"\n\n"
        << cls << "* " << formName << " = nullptr;\n\nnamespace {\n"
        << "const char* const kLayout =\n" << cppLiteral(text) << ";\n";
    for (size_t i = 0; i < pictures.size(); ++i) {
        std::string bytes = readFile(layoutsDir / pictures[i]);
        cpp << "const unsigned char kPic" << i << "[] = {";
        for (size_t b = 0; b < bytes.size(); ++b) {
            if (b % 24 == 0) cpp << "\n    ";
            cpp << unsigned(static_cast<unsigned char>(bytes[b])) << ",";
        }
        cpp << "\n};\n";
    }
    cpp << "const forms::EmbeddedFile kFiles[] = {\n";
    for (size_t i = 0; i < pictures.size(); ++i)
        cpp << "    {\"" << pictures[i] << "\", kPic" << i << ", sizeof kPic" << i << "},\n";
    if (pictures.empty()) cpp << "    {nullptr, nullptr, 0},\n";
    cpp << "};\n}  // namespace\n\n"
        << cls << "::" << cls << "(forms::Application& app) : forms::Form(app, \"" << formName << "\") {\n"
        << "    " << formName << " = this;\n"
        << "    try {\n"
        << "        forms::buildLayout(*this, LayoutFile, kLayout, kFiles, " << pictures.size() << ");\n";
    for (auto& [n, t] : members)
        cpp << "        " << n << " = forms::bindControl<forms::" << t << ">(*this, LayoutFile, \"" << n << "\");\n";
    cpp << "    } catch (...) {\n        " << formName << " = nullptr;\n        throw;\n    }\n}\n\n" << cls << "::~" << cls << "() {\n    if (" << formName << " == this) " << formName << " = nullptr;\n}\n";

    writeIfChanged(outDir / (base + "_layout.h"), h.str());
    writeIfChanged(outDir / (base + "_layout.cpp"), cpp.str());
    return 0;
}
