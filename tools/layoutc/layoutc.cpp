// The layout compiler: turns layouts/<Window>.json into a C++ form class with one typed member per
// named control, an array of typed members per declared family of controls and one struct member
// per typed fragment it includes, and embeds the layout (its document packed as MessagePack, which
// the program reads far faster than JSON text) and the pictures it names (copied in by the
// assembler) into the program.
//
//   layoutc <layout.json> <layouts dir> <output dir>              a window: <Window>_layout.h/.cpp
//   layoutc --fragment <fragment.json> <layouts dir> <output dir>  a fragment's struct:
//                                                                 fragments/<name>.h/.cpp
//
// The compiler builds each window as the program does, with the form library's own layout reader,
// so that every check of every property runs at build time; the handlers it binds are only checked
// to name events the control has. Every error names the file and the line it comes from:
// "layouts/A8.json:12: control 'X': property 'left': expected a whole number".
#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/layout.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A kind a control of a layout may have: any of the form library's but the form.
bool isControlKind(const std::string& k) { return k != "Form" && forms::kindNamed(k) != nullptr; }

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

// ---- files with their lines --------------------------------------------------------------------

// A parsed file that remembers on which line each value of it stands, by JSON pointer
// ("/controls/3/left").
struct Source {
    std::string display;  // as errors name it: "layouts/A8.json"
    json doc;
    std::map<std::string, int> lines;

    // The line of the value at the pointer, or of the nearest value that holds it.
    int line(std::string ptr) const {
        for (;;) {
            auto it = lines.find(ptr);
            if (it != lines.end()) return it->second;
            auto slash = ptr.rfind('/');
            if (slash == std::string::npos) return 1;
            ptr.resize(slash);
        }
    }
};

[[noreturn]] void fail(const std::string& display, int line, const std::string& what) {
    std::cerr << display << ":" << line << ": " << what << "\n";
    std::exit(1);
}

// A place in a source: errors about it name its file and line.
struct Where {
    const Source* src;
    std::string ptr;
    [[noreturn]] void fail(const std::string& what) const { ::fail(src->display, src->line(ptr), what); }
    Where at(const std::string& key) const { return {src, ptr + "/" + key}; }
    Where at(size_t index) const { return at(std::to_string(index)); }
    const json& value() const { return src->doc.at(json::json_pointer(ptr)); }
};

// Reads the input one character at a time and keeps count, so that the parser's events can be
// given the line they were read on.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;
    const char* p;
    const char* begin;
    size_t* consumed;
    reference operator*() const { return *p; }
    CountingIterator& operator++() {
        ++p;
        *consumed = size_t(p - begin);
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator old = *this;
        ++*this;
        return old;
    }
    bool operator==(const CountingIterator& o) const { return p == o.p; }
    bool operator!=(const CountingIterator& o) const { return p != o.p; }
};

// Builds the document as the library's own parser does and records the line of every key and
// every element of a list.
class LineRecorder : public nlohmann::json_sax<json> {
public:
    LineRecorder(json& out, const std::string& text, const size_t& consumed, std::map<std::string, int>& lines)
        : dom_(out), consumed_(consumed), lines_(lines) {
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') newlines_.push_back(i);
    }

    bool null() override { return mark() && dom_.null(); }
    bool boolean(bool v) override { return mark() && dom_.boolean(v); }
    bool number_integer(number_integer_t v) override { return mark() && dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) override { return mark() && dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) override { return mark() && dom_.number_float(v, s); }
    bool string(string_t& v) override { return mark() && dom_.string(v); }
    bool binary(binary_t& v) override { return mark() && dom_.binary(v); }
    bool start_object(std::size_t n) override {
        std::string p = place();
        stack_.push_back({p, false, 0, {}});
        return dom_.start_object(n);
    }
    bool key(string_t& k) override {
        stack_.back().key = k;
        lines_[stack_.back().path + "/" + k] = lineNow();
        return dom_.key(k);
    }
    bool end_object() override {
        stack_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) override {
        std::string p = place();
        stack_.push_back({p, true, 0, {}});
        return dom_.start_array(n);
    }
    bool end_array() override {
        stack_.pop_back();
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
        errorLine_ = lineAt(position);
        error_ = e.what();
        (void)token;
        return false;
    }

    int errorLine() const { return errorLine_; }
    const std::string& error() const { return error_; }

private:
    struct Level {
        std::string path;
        bool array;
        size_t next;
        std::string key;
    };

    // The line of the last character read. The parser may have read one character past a number;
    // a line break there does not count.
    int lineNow() const { return lineAt(consumed_); }
    int lineAt(size_t consumed) const {
        size_t last = consumed == 0 ? 0 : consumed - 1;
        return 1 + int(std::lower_bound(newlines_.begin(), newlines_.end(), last) - newlines_.begin());
    }
    bool mark() {
        place();
        return true;
    }
    // Records a value's line (a list element's: a member's was recorded with its key) and returns
    // its pointer.
    std::string place() {
        if (stack_.empty()) return "";
        Level& top = stack_.back();
        if (!top.array) return top.path + "/" + top.key;
        std::string p = top.path + "/" + std::to_string(top.next++);
        lines_[p] = lineNow();
        return p;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    const size_t& consumed_;
    std::map<std::string, int>& lines_;
    std::vector<size_t> newlines_;
    std::vector<Level> stack_;
    int errorLine_ = 1;
    std::string error_;
};

// Sources are read once and live as long as the compiler runs.
std::deque<Source> gSources;

const Source& load(const fs::path& file, const std::string& display) {
    std::string text = readFile(file);
    if (text.empty()) fail(display, 1, "cannot read the file or it is empty");
    Source& s = gSources.emplace_back();
    s.display = display;
    size_t consumed = 0;
    LineRecorder rec(s.doc, text, consumed, s.lines);
    CountingIterator first{text.data(), text.data(), &consumed};
    CountingIterator last{text.data() + text.size(), text.data(), &consumed};
    if (!json::sax_parse(first, last, &rec)) {
        std::string e = rec.error();
        if (auto close = e.find("] "); e.rfind("[json.exception", 0) == 0 && close != std::string::npos) e = e.substr(close + 2);
        fail(display, rec.errorLine(), e);
    }
    return s;
}

// ---- families ----------------------------------------------------------------------------------

// One member of a family: per index either one control or an array of them.
struct FamilyMember {
    std::string name;   // empty for a family of one control ("control")
    std::string kind;
    size_t each = 0;    // 0: one control per index; else the length of the array per index
    std::vector<std::vector<std::string>> names;  // [index][element]
};

// Handlers bound on a family: each member control of `member` ("" for a family of one control)
// binds the event to the handler, which the program's registry makes for the control's index (and,
// in an array per index, for the element's index too).
struct FamilyEvents {
    std::string member;
    Where where;
    std::vector<std::pair<std::string, std::string>> bindings;  // event, handler
};

struct Family {
    std::string name;
    size_t count = 0;
    std::vector<FamilyMember> members;
    std::vector<FamilyEvents> events;
    bool single() const { return members.size() == 1 && members[0].name.empty(); }
};

using KindOf = std::function<const std::string*(const std::string&)>;

// "{i}" is the index (a number from first to last, or one of the keys); "{i:2}" pads a number
// with zeros to two digits.
std::string expand(const std::string& pattern, const std::string& index, const Where& w) {
    std::string out;
    size_t pos = 0;
    for (;;) {
        size_t open = pattern.find("{i", pos);
        if (open == std::string::npos) break;
        size_t close = pattern.find('}', open);
        if (close == std::string::npos) w.fail("'" + pattern + "': an index is written {i} or {i:<width>}");
        std::string widthPart = pattern.substr(open + 2, close - open - 2);
        std::string text = index;
        if (!widthPart.empty()) {
            if (widthPart[0] != ':' || widthPart.size() < 2 || !std::all_of(widthPart.begin() + 1, widthPart.end(), ::isdigit))
                w.fail("'" + pattern + "': an index is written {i} or {i:<width>}");
            size_t width = std::stoul(widthPart.substr(1));
            if (text.size() < width) text = std::string(width - text.size(), '0') + text;
        }
        out += pattern.substr(pos, open - pos) + text;
        pos = close + 1;
    }
    return out + pattern.substr(pos);
}

// The names one source gives for every index: a pattern with {i}, or a list of names in order.
std::vector<std::string> sourceNames(const Where& w, const std::vector<std::string>* indexes) {
    const json& v = w.value();
    std::vector<std::string> names;
    if (v.is_string()) {
        const std::string pattern = v.get<std::string>();
        if (!indexes) w.fail("the pattern '" + pattern + "' needs \"first\" and \"last\" or \"keys\"");
        if (pattern.find("{i") == std::string::npos) w.fail("the pattern '" + pattern + "' holds no {i}");
        for (const std::string& i : *indexes) names.push_back(expand(pattern, i, w));
    } else if (v.is_array()) {
        for (size_t k = 0; k < v.size(); ++k) {
            if (!v[k].is_string()) w.at(k).fail("expected a control's name");
            names.push_back(v[k].get<std::string>());
        }
    } else {
        w.fail("expected a pattern with {i} or a list of names");
    }
    return names;
}

Family parseFamily(const Where& w, const KindOf& kindOf) {
    const json& f = w.value();
    if (!f.is_object()) w.fail("a family is {\"name\": ..., \"control\" or \"members\": ...}");
    for (auto& [k, v] : f.items())
        if (k != "name" && k != "first" && k != "last" && k != "keys" && k != "control" && k != "members" && k != "events")
            w.at(k).fail("unknown property of a family");
    Family fam;
    if (!f.contains("name") || !f["name"].is_string() || !isIdentifier(f["name"].get<std::string>()))
        w.at("name").fail("a family needs a name that is an identifier");
    fam.name = f["name"].get<std::string>();
    const std::string what = "family '" + fam.name + "': ";

    std::vector<std::string> indexes;
    bool ranged = false;
    if (f.contains("keys")) {
        if (f.contains("first") || f.contains("last")) w.at("keys").fail(what + "give \"keys\" or \"first\" and \"last\", not both");
        const json& keys = f["keys"];
        if (!keys.is_array() || keys.empty()) w.at("keys").fail(what + "expected a list of texts");
        for (const json& k : keys) {
            if (!k.is_string()) w.at("keys").fail(what + "expected a list of texts");
            indexes.push_back(k.get<std::string>());
        }
        ranged = true;
    } else if (f.contains("first") || f.contains("last")) {
        if (!f.contains("first") || !f.contains("last") || !f["first"].is_number_integer() || !f["last"].is_number_integer())
            w.fail(what + "\"first\" and \"last\" are whole numbers, given together");
        const long first = f["first"].get<long>(), last = f["last"].get<long>();
        if (first > last) w.at("last").fail(what + "\"last\" is below \"first\"");
        for (long i = first; i <= last; ++i) indexes.push_back(std::to_string(i));
        ranged = true;
    }
    const std::vector<std::string>* idx = ranged ? &indexes : nullptr;

    // Each source checked against the window's controls: all present, all of one kind.
    auto member = [&](const std::string& name, const Where& src) {
        FamilyMember m;
        m.name = name;
        const std::string label = what + (name.empty() ? "" : "member '" + name + "': ");
        std::vector<std::vector<std::string>> perElement;
        if (src.value().is_object()) {
            const json& o = src.value();
            if (o.size() != 1 || !o.contains("each") || !o["each"].is_array() || o["each"].empty())
                src.fail(label + "an array per index is {\"each\": [<pattern or list>, ...]}");
            for (size_t e = 0; e < o["each"].size(); ++e) perElement.push_back(sourceNames(src.at("each").at(e), idx));
            m.each = perElement.size();
        } else {
            perElement.push_back(sourceNames(src, idx));
        }
        size_t count = ranged ? indexes.size() : perElement[0].size();
        for (auto& names : perElement)
            if (names.size() != count)
                src.fail(label + "gives " + std::to_string(names.size()) + " names for " + std::to_string(count) + " indexes");
        if (count == 0) src.fail(label + "names no control");
        if (fam.count != 0 && fam.count != count)
            src.fail(label + "gives " + std::to_string(count) + " names where the family has " + std::to_string(fam.count));
        fam.count = count;
        m.names.assign(count, {});
        std::string firstName;
        for (size_t i = 0; i < count; ++i)
            for (auto& names : perElement) {
                const std::string& n = names[i];
                const std::string* kind = kindOf(n);
                if (!kind) src.fail(label + "'" + n + "' is no control of the window");
                if (m.kind.empty()) {
                    m.kind = *kind;
                    firstName = n;
                } else if (*kind != m.kind) {
                    src.fail(label + "'" + n + "' is a " + *kind + ", '" + firstName + "' a " + m.kind + ": a member's controls are of one kind");
                }
                m.names[i].push_back(n);
            }
        fam.members.push_back(std::move(m));
    };

    if (f.contains("control") == f.contains("members")) w.fail(what + "give either \"control\" or \"members\"");
    if (f.contains("control")) {
        member("", w.at("control"));
    } else {
        const json& ms = f["members"];
        if (!ms.is_object() || ms.empty()) w.at("members").fail(what + "expected an object of member: names");
        for (auto& [name, v] : ms.items()) {
            if (!isIdentifier(name)) w.at("members").at(name).fail(what + "the member name '" + name + "' is not an identifier");
            member(name, w.at("members").at(name));
        }
    }

    // "events": {"OnMouseDown": "PakaMouseDown"} on a family of one control, or per member:
    // {"Handle": {"OnMouseDown": "PakaMouseDown"}}.
    auto bindings = [&](const Where& ew, const std::string& member) {
        const json& e = ew.value();
        if (!e.is_object() || e.empty()) ew.fail(what + "expected an object of event: handler");
        FamilyEvents fe{member, ew, {}};
        for (auto& [ev, h] : e.items()) {
            if (!h.is_string() || !isIdentifier(h.get<std::string>())) ew.at(ev).fail(what + "a handler's name is an identifier");
            fe.bindings.emplace_back(ev, h.get<std::string>());
        }
        fam.events.push_back(std::move(fe));
    };
    if (f.contains("events")) {
        const Where ew = w.at("events");
        if (fam.single()) {
            bindings(ew, "");
        } else {
            if (!f["events"].is_object()) ew.fail(what + "expected an object of member: {event: handler}");
            for (auto& [m, e] : f["events"].items()) {
                auto it = std::find_if(fam.members.begin(), fam.members.end(), [&](const FamilyMember& x) { return x.name == m; });
                if (it == fam.members.end()) ew.at(m).fail(what + "'" + m + "' is no member of the family");
                bindings(ew.at(m), m);
            }
        }
    }
    return fam;
}

std::vector<Family> parseFamilies(const Where& w, const KindOf& kindOf, std::set<std::string>& taken) {
    std::vector<Family> out;
    if (!w.src->doc.contains("families")) return out;
    const json& list = w.value();
    if (!list.is_array()) w.fail("\"families\" is a list");
    for (size_t i = 0; i < list.size(); ++i) {
        Family f = parseFamily(w.at(i), kindOf);
        if (!taken.insert(f.name).second) w.at(i).at("name").fail("family '" + f.name + "': the name is taken by a control or another family");
        out.push_back(std::move(f));
    }
    return out;
}

std::string cppType(const std::string& kind) { return "forms::" + kind; }

std::string rowType(const Family& f) { return f.name + "Row"; }

void declareFamily(std::ostream& h, const Family& f, const std::string& indent) {
    auto memberType = [](const FamilyMember& m) {
        std::string t = cppType(m.kind) + "*";
        return m.each ? "std::array<" + t + ", " + std::to_string(m.each) + ">" : t;
    };
    if (f.single()) {
        h << indent << "std::array<" << memberType(f.members[0]) << ", " << f.count << "> " << f.name << "{};\n";
        return;
    }
    h << indent << "struct " << rowType(f) << " {\n";
    for (const FamilyMember& m : f.members) h << indent << "    " << memberType(m) << " " << m.name << (m.each ? "{};\n" : " = nullptr;\n");
    h << indent << "};\n" << indent << "std::array<" << rowType(f) << ", " << f.count << "> " << f.name << "{};\n";
}

void bindFamily(std::ostream& cpp, const Family& f, const std::string& form, const std::string& file, const std::string& indent) {
    for (const FamilyMember& m : f.members)
        for (size_t i = 0; i < f.count; ++i)
            for (size_t e = 0; e < m.names[i].size(); ++e) {
                cpp << indent << f.name << "[" << i << "]";
                if (!m.name.empty()) cpp << "." << m.name;
                if (m.each) cpp << "[" << e << "]";
                cpp << " = forms::bindControl<" << cppType(m.kind) << ">(" << form << ", " << file << ", \"" << m.names[i][e] << "\");\n";
            }
}

// ---- second names ------------------------------------------------------------------------------

// A control's second member name ("alias"), for the code that reads it: A6->AcceptAnswer is the
// control A6.I4. The control keeps its name, which the diagnostics window and the harness use.
struct Alias {
    std::string alias, name, kind;
};

// The alias a control gives (`at` is where it stands), or "" for none.
std::string aliasOf(const json& c, const Where& at) {
    if (!c.contains("alias")) return {};
    if (!c["alias"].is_string() || !isIdentifier(c["alias"].get<std::string>()))
        at.fail("control '" + c.value("name", std::string()) + "': property 'alias': expected an identifier");
    return c["alias"].get<std::string>();
}

void declareAliases(std::ostream& h, const std::vector<Alias>& aliases, const std::string& indent) {
    if (!aliases.empty()) h << "\n" << indent << "// Second names of controls.\n";
    for (const Alias& a : aliases) h << indent << cppType(a.kind) << "* " << a.alias << " = nullptr;  // " << a.name << "\n";
}

void bindAliases(std::ostream& cpp, const std::vector<Alias>& aliases, const std::string& indent) {
    for (const Alias& a : aliases) cpp << indent << a.alias << " = " << a.name << ";\n";
}

// ---- fragments ---------------------------------------------------------------------------------

// A fragment: controls shared by several windows. With a "type" it is also a struct of typed
// members that every window including it holds as its member "member".
struct Fragment {
    const Source* src = nullptr;
    std::string path;  // relative to layouts/: "fragments/view-frame.json"
    std::string stem;  // "view-frame"
    std::string type, member;
    std::vector<std::pair<std::string, std::string>> uses;      // controls of the window it refers to: name, kind
    std::vector<std::pair<std::string, std::string>> controls;  // its own: name, kind
    std::vector<Alias> aliases;  // of a typed fragment's controls (an untyped one's are the window's)
    std::vector<Family> families;
    bool typed() const { return !type.empty(); }
};

std::string kindOfObject(const json& c, const Where& w) {
    if (!c.contains("kind") || !c["kind"].is_string()) w.fail("control '" + c.value("name", std::string()) + "': no kind");
    std::string k = c["kind"].get<std::string>();
    if (!isControlKind(k)) w.at("kind").fail("control '" + c.value("name", std::string()) + "': property 'kind': unknown kind '" + k + "'");
    return k;
}

Fragment loadFragment(const fs::path& layoutsDir, const std::string& path, const std::string& layoutsName) {
    Fragment fr;
    fr.path = path;
    fr.stem = fs::path(path).stem().string();
    fr.src = &load(layoutsDir / path, layoutsName + "/" + path);
    const Where top{fr.src, ""};
    const json& d = fr.src->doc;
    if (!d.is_object() || !d.contains("controls") || !d["controls"].is_array()) top.fail("a fragment is {\"controls\": [...]}");
    for (auto& [k, v] : d.items())
        if (k != "controls" && k != "forms" && k != "type" && k != "member" && k != "uses" && k != "families")
            top.at(k).fail("unknown property of a fragment");
    if (d.contains("type") != d.contains("member")) top.fail("a typed fragment gives both \"type\" and \"member\"");
    if (d.contains("type")) {
        if (!d["type"].is_string() || !isIdentifier(d["type"].get<std::string>())) top.at("type").fail("\"type\" is an identifier");
        if (!d["member"].is_string() || !isIdentifier(d["member"].get<std::string>())) top.at("member").fail("\"member\" is an identifier");
        fr.type = d["type"].get<std::string>();
        fr.member = d["member"].get<std::string>();
        if (fr.type == fr.member) top.at("member").fail("the member and its type need names of their own");
    }
    std::set<std::string> names = {"form"};
    if (d.contains("uses")) {
        if (!fr.typed()) top.at("uses").fail("only a typed fragment uses controls of its window");
        if (!d["uses"].is_object()) top.at("uses").fail("expected an object of name: kind");
        for (auto& [n, k] : d["uses"].items()) {
            const Where w = top.at("uses").at(n);
            if (!isIdentifier(n)) w.fail("'" + n + "' is not an identifier");
            if (!k.is_string() || !isControlKind(k.get<std::string>())) w.fail("'" + n + "': expected the kind of the control");
            if (!names.insert(n).second) w.fail("'" + n + "' is named twice");
            fr.uses.emplace_back(n, k.get<std::string>());
        }
    }
    const json& list = d["controls"];
    std::vector<Where> aliasWhere;
    for (size_t i = 0; i < list.size(); ++i) {
        const Where w = top.at("controls").at(i);
        const json& c = list[i];
        if (!c.is_object() || c.contains("include")) w.fail("fragments hold controls only");
        if (!c.contains("name") || !c["name"].is_string()) w.fail("a control without a name");
        std::string n = c["name"].get<std::string>();
        if (!isIdentifier(n)) w.at("name").fail("control '" + n + "': the name is not an identifier");
        if (!names.insert(n).second) w.at("name").fail("control '" + n + "': the name is used twice");
        fr.controls.emplace_back(n, kindOfObject(c, w));
        if (const std::string a = aliasOf(c, w.at("alias")); !a.empty() && fr.typed()) {
            fr.aliases.push_back({a, n, fr.controls.back().second});
            aliasWhere.push_back(w.at("alias"));
        }
    }
    // Aliases checked once every name is known.
    for (size_t i = 0; i < fr.aliases.size(); ++i)
        if (!names.insert(fr.aliases[i].alias).second)
            aliasWhere[i].fail("control '" + fr.aliases[i].name + "': property 'alias': '" + fr.aliases[i].alias +
                               "' is the name of a control or another alias");
    if (d.contains("families")) {
        if (!fr.typed()) top.at("families").fail("only a typed fragment declares families");
        auto kindOf = [&fr](const std::string& n) -> const std::string* {
            for (auto& [cn, k] : fr.controls)
                if (cn == n) return &k;
            for (auto& [cn, k] : fr.uses)
                if (cn == n) return &k;
            return nullptr;
        };
        fr.families = parseFamilies(top.at("families"), kindOf, names);
        for (const Family& f : fr.families)
            if (!f.events.empty()) f.events[0].where.fail("family '" + f.name + "': a fragment's family binds no handlers; its window binds them");
    }
    if (d.contains("forms")) {
        if (!d["forms"].is_object()) top.at("forms").fail("expected an object of window: overrides");
        for (auto& [form, ov] : d["forms"].items()) {
            const Where wf = top.at("forms").at(form);
            if (!ov.is_object()) wf.fail("expected an object of control: properties");
            for (auto& [n, props] : ov.items()) {
                const Where w = wf.at(n);
                if (std::none_of(fr.controls.begin(), fr.controls.end(), [&](auto& c) { return c.first == n; }))
                    w.fail("override for " + form + " names '" + n + "', which the fragment does not hold");
                if (!props.is_object()) w.fail("override of '" + n + "' is not an object");
                if (props.contains("kind") || props.contains("name") || props.contains("alias"))
                    w.fail("override of '" + n + "': a window's copy keeps the kind, the name and the alias");
                if (props.contains("omit") && fr.typed()) w.at("omit").fail("override of '" + n + "': every window holds all of a typed fragment");
            }
        }
    }
    return fr;
}

// The fragment's struct: its declaration, and the binding of a window's copy.
void writeFragment(const Fragment& fr, std::ostream& h, std::ostream& cpp) {
    h << "// Generated by layoutc from layouts/" << fr.path << ". Do not edit.\n#pragma once\n";
    cpp << "// Generated by layoutc from layouts/" << fr.path << ". Do not edit.\n";
    if (!fr.typed()) {
        h << "// The fragment has no type: its controls are members of each window that includes it.\n";
        return;
    }
    h << "#include <array>\n\n#include \"forms/control.h\"\n#include \"forms/form.h\"\n\nnamespace layouts {\n\n"
      << "// The controls of layouts/" << fr.path << " in one window that includes it.\n"
      << "struct " << fr.type << " {\n"
      << "    forms::Form* form = nullptr;  // the window holding this copy\n";
    for (auto& [n, k] : fr.uses) h << "    " << cppType(k) << "* " << n << " = nullptr;  // the window's own\n";
    for (auto& [n, k] : fr.controls) h << "    " << cppType(k) << "* " << n << " = nullptr;\n";
    declareAliases(h, fr.aliases, "    ");
    for (const Family& f : fr.families) declareFamily(h, f, "    ");
    h << "\n    // Binds the copy of the window, once its layout is built.\n"
      << "    void bind(forms::Form& window, const char* layoutFile);\n};\n\n}  // namespace layouts\n";
    cpp << "#include \"layouts/fragments/" << fr.stem << ".h\"\n#include \"forms/layout.h\"\n\nnamespace layouts {\n\n"
        << "void " << fr.type << "::bind(forms::Form& window, const char* layoutFile) {\n    form = &window;\n";
    for (auto& list : {fr.uses, fr.controls})
        for (auto& [n, k] : list) cpp << "    " << n << " = forms::bindControl<" << cppType(k) << ">(window, layoutFile, \"" << n << "\");\n";
    bindAliases(cpp, fr.aliases, "    ");
    for (const Family& f : fr.families) bindFamily(cpp, f, "window", "layoutFile", "    ");
    cpp << "}\n\n}  // namespace layouts\n";
}

// ---- windows -----------------------------------------------------------------------------------

// A control of the window as the window builds it, with where it was written.
struct Placed {
    json obj;
    Where where;                 // the control's object
    const json* override = nullptr;  // the window's override in a fragment, if any
    Where overrideWhere{nullptr, ""};
    const Fragment* typed = nullptr;  // the typed fragment it belongs to

    std::string name() const { return obj["name"].get<std::string>(); }
    // Where a property of it was written: in the window's override, else in the control.
    Where property(const std::string& prop) const {
        if (override && override->contains(prop)) return overrideWhere.at(prop);
        return where.at(prop);
    }
    [[noreturn]] void fail(const std::string& prop, const std::string& what) const {
        std::string t = "control '" + name() + "': ";
        if (!prop.empty()) t += "property '" + prop + "': ";
        (prop.empty() ? where : property(prop)).fail(t + what);
    }
};

// Writes a file only when its content changes, so unchanged layouts do not rebuild their users.
void writeIfChanged(const fs::path& p, const std::string& content) {
    if (readFile(p) == content) return;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << content;
    if (!out) {
        std::cerr << "layoutc: cannot write " << p << "\n";
        std::exit(1);
    }
}

// Bytes as a sequence of string literals of printable characters and octal escapes, a line each
// (compilers limit one literal's length; a list of numbers would take four times the bytes).
std::string cppBytes(const std::vector<uint8_t>& bytes) {
    std::string out = "    \"";
    size_t line = 0;
    for (uint8_t b : bytes) {
        if (line >= 100) {
            out += "\"\n    \"";
            line = 0;
        }
        if (b >= 0x20 && b < 0x7f && b != '"' && b != '\\' && b != '?') {
            out += char(b);
            ++line;
        } else {
            char esc[5];
            std::snprintf(esc, sizeof esc, "\\%03o", unsigned(b));
            out += esc;
            line += 4;
        }
    }
    return out + "\"\n";
}

// A 64-bit FNV-1a hash of a file's bytes: it names the file's copy in the program, so that a
// changed picture changes the generated source and the object is built again.
uint64_t fnv1a(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

// A path as a string of the assembler inside a C++ string literal: a quote or a backslash is
// escaped for the assembler, and that escape again for C++.
std::string asmPath(const fs::path& p) {
    std::string out;
    for (char c : p.string()) {
        if (c == '"') out += "\\\\\\\"";
        else if (c == '\\') out += "\\\\\\\\";
        else out += c;
    }
    return out;
}

// A fault the program's layout reader found, at the line of the property it names.
[[noreturn]] void report(const forms::LayoutFailure& e, const std::vector<Placed>& placed, const Where& top) {
    std::vector<std::string> path;
    for (size_t from = 0; from <= e.property().size() && !e.property().empty();) {
        size_t dot = e.property().find('.', from);
        if (dot == std::string::npos) dot = e.property().size();
        path.push_back(e.property().substr(from, dot - from));
        from = dot + 1;
    }
    const std::string what = (e.control().empty() ? "" : "control '" + e.control() + "': ") +
                             (e.property().empty() ? "" : "property '" + e.property() + "': ") + e.detail();
    Where w = top;
    if (e.index() >= 0 && size_t(e.index()) < placed.size()) {
        const Placed& p = placed[size_t(e.index())];
        w = path.empty() ? p.where : p.property(path[0]);
        for (size_t i = 1; i < path.size(); ++i) w = w.at(path[i]);
    } else if (e.property() == "controls") {
        w = top.at("controls");
    } else {
        w = top.at("form");
        for (const std::string& segment : path) w = w.at(segment);
    }
    w.fail(what);
}

// A window being compiled: its layout with every include replaced by the fragment's controls, and
// what is generated from it.
struct Window {
    std::string layoutsName;  // "layouts"
    std::string file;         // "A8.json"
    std::string base;         // "A8"
    Where top;
    const json* form = nullptr;
    std::string formName{}, cls{};
    std::deque<Fragment> fragments{};
    std::vector<std::pair<const Fragment*, Where>> typedIncludes{};
    std::vector<Placed> placed{};
    std::vector<std::string> pictures{}, pictureBytes{};  // the pictures it names, in order, and their files
    std::vector<fs::path> pictureFiles{};                // where the files are, for the assembler to embed
    std::vector<uint8_t> packed{};                       // the layout as the program builds it, packed
    std::map<std::string, std::string> kinds{};          // every control's kind, as built
    std::vector<std::pair<std::string, std::string>> members{};  // the window's own: name, kind
    std::vector<Alias> aliases{};                                // of the window's own
    std::vector<Family> families{};
    std::set<std::string> handlers{};  // the handlers it binds, by their registered names
};

// The layout's parts and its form: the form's name is the file's, its class "T" + name unless given.
void readForm(Window& w) {
    const json& doc = w.top.src->doc;
    const Where& top = w.top;
    if (!doc.is_object() || !doc.contains("form") || !doc["form"].is_object()) top.fail("no \"form\" object");
    for (auto& [k, v] : doc.items())
        if (k != "form" && k != "controls" && k != "families") top.at(k).fail("unknown part of a layout");
    const json& form = doc["form"];
    if (!form.contains("name") || !form["name"].is_string()) top.at("form").fail("the form has no name");
    w.form = &form;
    w.formName = form["name"].get<std::string>();
    if (w.formName != w.base) top.at("form").at("name").fail("the form's name '" + w.formName + "' differs from the file name");
    w.cls = form.contains("class") && form["class"].is_string() ? form["class"].get<std::string>() : "T" + w.formName;
    if (!isIdentifier(w.cls) || !isIdentifier(w.formName)) top.at("form").fail("the form's name and class must be identifiers");
}

// The control list with every include replaced by the fragment's controls, as the window's
// overrides change them.
void placeControls(Window& w, const fs::path& layoutsDir) {
    const json& doc = w.top.src->doc;
    if (!doc.contains("controls")) return;
    if (!doc["controls"].is_array()) w.top.at("controls").fail("\"controls\" is a list");
    const json& list = doc["controls"];
    for (size_t i = 0; i < list.size(); ++i) {
        const Where at = w.top.at("controls").at(i);
        const json& c = list[i];
        if (!c.is_object()) at.fail("a control is an object");
        if (!c.contains("include")) {
            w.placed.push_back({c, at});
            continue;
        }
        if (!c["include"].is_string() || c.size() != 1) at.fail("an include item is {\"include\": \"<fragment>\"} alone");
        const std::string inc = c["include"].get<std::string>();
        if (!fs::is_regular_file(layoutsDir / inc)) at.at("include").fail("the fragment '" + inc + "' does not exist in " + w.layoutsName + "/");
        for (auto& [f, fw] : w.typedIncludes)
            if (f->path == inc) at.fail("the fragment '" + inc + "' is included twice");
        const Fragment& fr = w.fragments.emplace_back(loadFragment(layoutsDir, inc, w.layoutsName));
        if (fr.typed()) w.typedIncludes.emplace_back(&fr, at);
        const json& fd = fr.src->doc;
        const json* ov = nullptr;
        if (fd.contains("forms") && fd["forms"].contains(w.formName)) ov = &fd["forms"][w.formName];
        const Where fw{fr.src, ""};
        for (size_t k = 0; k < fd["controls"].size(); ++k) {
            Placed p{fd["controls"][k], fw.at("controls").at(k)};
            p.typed = fr.typed() ? &fr : nullptr;
            const std::string n = p.name();
            if (ov && ov->contains(n)) {
                p.override = &(*ov)[n];
                p.overrideWhere = fw.at("forms").at(w.formName).at(n);
                if (p.override->contains("omit") && (*p.override)["omit"] == true) continue;
                for (auto& [k2, v] : p.override->items()) p.obj[k2] = v;
            }
            w.placed.push_back(std::move(p));
        }
    }
}

// Names, and the controls a typed fragment uses: the window must hold them, of their kind.
void checkNames(const Window& w) {
    std::map<std::string, std::string> written;  // name: kind, as the layout writes them
    for (const Placed& p : w.placed) {
        const json& c = p.obj;
        if (!c.contains("name") || !c["name"].is_string()) p.where.fail("a control without a name");
        const std::string name = p.name();
        if (!isIdentifier(name)) p.fail("name", "the name is not an identifier");
        written.emplace(name, c.contains("kind") && c["kind"].is_string() ? c["kind"].get<std::string>() : "");
    }
    for (auto& [fr, at] : w.typedIncludes)
        for (auto& [n, k] : fr->uses) {
            auto it = written.find(n);
            if (it == written.end()) at.fail("the fragment '" + fr->path + "' uses the control '" + n + "', which the window does not hold");
            if (it->second != k) at.fail("the fragment '" + fr->path + "' uses '" + n + "' as a " + k + "; the window's is a " + it->second);
        }
}

// The window's families, of its controls as the layout writes them; the handlers bound on a family
// go onto its members, each with its index, before the window is built.
void readFamilies(Window& w) {
    std::set<std::string> taken = {"LayoutFile", "BoundHandlers"};
    std::map<std::string, std::string> written;  // name: kind
    std::map<std::string, Placed*> byName;
    for (Placed& p : w.placed) {
        if (!p.typed) taken.insert(p.name());
        written.emplace(p.name(), p.obj.contains("kind") && p.obj["kind"].is_string() ? p.obj["kind"].get<std::string>() : "");
        byName[p.name()] = &p;
    }
    auto kindOf = [&written](const std::string& n) -> const std::string* {
        auto it = written.find(n);
        return it == written.end() ? nullptr : &it->second;
    };
    w.families = parseFamilies(w.top.at("families"), kindOf, taken);
    for (const Family& f : w.families)
        for (const FamilyEvents& fe : f.events) {
            const FamilyMember& m = *std::find_if(f.members.begin(), f.members.end(), [&](const FamilyMember& x) { return x.name == fe.member; });
            for (size_t i = 0; i < f.count; ++i)
                for (size_t e = 0; e < m.names[i].size(); ++e) {
                    json& c = byName.at(m.names[i][e])->obj;
                    for (auto& [ev, handler] : fe.bindings) {
                        if (c.contains("events") && c["events"].contains(ev))
                            fe.where.at(ev).fail("family '" + f.name + "': '" + m.names[i][e] + "' binds " + ev + " itself");
                        c["events"][ev] = {{"handler", handler}, {"member", i}};
                        if (m.each) c["events"][ev]["element"] = e;
                    }
                }
        }
}

// The pictures it names are embedded with it.
void readPictures(Window& w, const fs::path& layoutsDir) {
    std::set<std::string> pictureSet;
    for (const Placed& p : w.placed) {
        const json& c = p.obj;
        if (!c.contains("picture") || !c["picture"].is_string()) continue;
        const std::string pic = c["picture"].get<std::string>();
        if (!fs::is_regular_file(layoutsDir / pic)) p.fail("picture", "'" + pic + "' does not exist in " + w.layoutsName + "/");
        if (pictureSet.insert(pic).second) w.pictures.push_back(pic);
    }
    for (const std::string& pic : w.pictures) {
        w.pictureFiles.push_back(fs::absolute(layoutsDir / pic).lexically_normal());
        w.pictureBytes.push_back(readFile(w.pictureFiles.back()));
    }
}

// The layout as the program builds it, built here as the program does, with every check; the
// kinds of its controls as built.
void buildAsTheProgram(Window& w) {
    json built = json::object();
    built["form"] = *w.form;
    built["controls"] = json::array();
    // An alias names a member of the generated class; the window the program builds has no use for it.
    for (const Placed& p : w.placed) {
        json c = p.obj;
        c.erase("alias");
        built["controls"].push_back(std::move(c));
    }
    w.packed = json::to_msgpack(built);
    forms::Application app;
    forms::Form window(app, w.formName);
    std::vector<forms::EmbeddedFile> files;
    for (size_t i = 0; i < w.pictures.size(); ++i)
        files.push_back({w.pictures[i].c_str(), reinterpret_cast<const unsigned char*>(w.pictureBytes[i].data()), w.pictureBytes[i].size()});
    try {
        forms::checkLayout(window, w.file.c_str(), forms::PackedLayout{w.packed.data(), w.packed.size()}, files.data(), files.size());
    } catch (const forms::LayoutFailure& e) {
        report(e, w.placed, w.top);
    } catch (const std::exception& e) {
        w.top.fail(e.what());
    }
    for (const auto& c : window.controls()) w.kinds[c->name()] = forms::kindName(c->kind());
}

// The window's own members: its controls outside typed fragments and one member per typed
// fragment (its families are read before); and the handlers the layout binds, by their
// registered names.
void declareMembers(Window& w) {
    std::set<std::string> taken = {"LayoutFile", "BoundHandlers"};
    for (const Family& f : w.families) taken.insert(f.name);
    for (const Placed& p : w.placed)
        if (!p.typed) {
            w.members.emplace_back(p.name(), w.kinds[p.name()]);
            taken.insert(p.name());
        }
    for (const Placed& p : w.placed) {
        const std::string a = p.typed ? "" : aliasOf(p.obj, p.property("alias"));
        if (a.empty()) continue;
        if (!taken.insert(a).second) p.fail("alias", "'" + a + "' is the name of a control or another alias");
        w.aliases.push_back({a, p.name(), w.kinds[p.name()]});
    }
    for (auto& [fr, at] : w.typedIncludes) {
        if (!taken.insert(fr->member).second) at.fail("the fragment's member '" + fr->member + "' is also the name of a control");
        if (taken.count(fr->type)) at.fail("the fragment's type '" + fr->type + "' is also the name of a control");
    }
    // A family's handler once, by its name.
    auto boundBy = [&w](const json& o) {
        if (o.contains("events"))
            for (auto& [ev, name] : o["events"].items())
                w.handlers.insert(w.cls + "." + (name.is_object() ? name["handler"] : name).get<std::string>());
    };
    boundBy(*w.form);
    for (const Placed& p : w.placed) boundBy(p.obj);
}

// The window's class: its typed members, families and fragments.
std::string windowHeader(const Window& w) {
    std::ostringstream h;
    h << "// Generated by layoutc from " << w.layoutsName << "/" << w.file << ". Do not edit.\n"
      << "#pragma once\n#include <array>\n\n";
    for (auto& [fr, at] : w.typedIncludes) h << "#include \"layouts/fragments/" << fr->stem << ".h\"\n";
    h << "#include \"forms/application.h\"\n#include \"forms/control.h\"\n#include \"forms/form.h\"\n\n"
      << "namespace layouts {\n\n"
      << "class " << w.cls << " : public forms::Form {\npublic:\n"
      << "    explicit " << w.cls << "(forms::Application& app);\n"
      << "    ~" << w.cls << "() override;\n"
      << "    static constexpr const char* LayoutFile = \"" << w.file << "\";\n"
      << "    // The handlers the layout binds, as they are registered.\n"
      << "    static constexpr std::array<const char*, " << w.handlers.size() << "> BoundHandlers = {";
    for (const std::string& n : w.handlers) h << (n == *w.handlers.begin() ? "" : ", ") << "\"" << n << "\"";
    h << "};\n\n";
    for (auto& [n, k] : w.members) h << "    " << cppType(k) << "* " << n << " = nullptr;\n";
    declareAliases(h, w.aliases, "    ");
    if (!w.families.empty()) h << "\n    // Families of controls.\n";
    for (const Family& f : w.families) declareFamily(h, f, "    ");
    if (!w.typedIncludes.empty()) h << "\n    // Shared fragments.\n";
    for (auto& [fr, at] : w.typedIncludes) h << "    " << fr->type << " " << fr->member << ";\n";
    h << "};\n\n}  // namespace layouts\n\n"
      << "// The window's current object (re-created windows replace it).\nextern layouts::" << w.cls << "* " << w.formName << ";\n";
    return h.str();
}

// The embedded layout and pictures, and the constructor that builds the window from them and
// binds its members.
std::string windowSource(const Window& w) {
    const std::string& cls = w.cls;
    const std::string& formName = w.formName;
    std::ostringstream cpp;
    cpp << "// Generated by layoutc from " << w.layoutsName << "/" << w.file << ". Do not edit.\n"
        << "#include \"layouts/" << w.base << "_layout.h\"\n#include \"forms/layout.h\"\n\n"
        << "layouts::" << cls << "* " << formName << " = nullptr;\n\nnamespace {\n"
        << "const char kLayout[] =\n" << cppBytes(w.packed) << ";\n";
    // The pictures' files are copied into the program by the assembler, byte for byte.
    for (size_t i = 0; i < w.pictures.size(); ++i) {
        char sym[64];
        std::snprintf(sym, sizeof sym, "layout_pic%zu_%016llx", i, (unsigned long long)fnv1a(w.pictureBytes[i]));
        cpp << "// " << w.pictures[i] << "\n"
            << "__asm__(\".pushsection .rodata\\n.balign 16\\n" << sym << ":\\n.incbin \\\"" << asmPath(w.pictureFiles[i])
            << "\\\"\\n.popsection\");\n"
            << "extern \"C\" __attribute__((visibility(\"hidden\"))) const unsigned char " << sym << "[];\n"
            << "const unsigned char* const kPic" << i << " = " << sym << ";\n"
            << "constexpr size_t kPic" << i << "Size = " << w.pictureBytes[i].size() << ";\n";
    }
    cpp << "const forms::EmbeddedFile kFiles[] = {\n";
    for (size_t i = 0; i < w.pictures.size(); ++i) cpp << "    {\"" << w.pictures[i] << "\", kPic" << i << ", kPic" << i << "Size, true},\n";
    if (w.pictures.empty()) cpp << "    {nullptr, nullptr, 0},\n";
    cpp << "};\n}  // namespace\n\nnamespace layouts {\n\n"
        << cls << "::" << cls << "(forms::Application& app) : forms::Form(app, \"" << formName << "\") {\n"
        << "    ::" << formName << " = this;\n"
        << "    try {\n"
        << "        forms::buildLayout(*this, LayoutFile, forms::PackedLayout{reinterpret_cast<const unsigned char*>(kLayout), sizeof kLayout - 1}, kFiles, " << w.pictures.size() << ");\n";
    for (auto& [n, k] : w.members) cpp << "        " << n << " = forms::bindControl<" << cppType(k) << ">(*this, LayoutFile, \"" << n << "\");\n";
    bindAliases(cpp, w.aliases, "        ");
    for (const Family& f : w.families) bindFamily(cpp, f, "*this", "LayoutFile", "        ");
    for (auto& [fr, at] : w.typedIncludes) cpp << "        " << fr->member << ".bind(*this, LayoutFile);\n";
    cpp << "    } catch (...) {\n        ::" << formName << " = nullptr;\n        throw;\n    }\n}\n\n"
        << cls << "::~" << cls << "() {\n    if (::" << formName << " == this) ::" << formName << " = nullptr;\n}\n\n}  // namespace layouts\n";
    return cpp.str();
}

int compileWindow(const fs::path& input, const fs::path& layoutsDir, const fs::path& outDir) {
    Window w{.layoutsName = layoutsDir.filename().string(),
             .file = input.filename().string(),
             .base = input.stem().string(),
             .top = {nullptr, ""}};
    w.top.src = &load(input, w.layoutsName + "/" + w.file);
    readForm(w);
    placeControls(w, layoutsDir);
    checkNames(w);
    readFamilies(w);
    readPictures(w, layoutsDir);
    buildAsTheProgram(w);
    declareMembers(w);
    writeIfChanged(outDir / (w.base + "_layout.h"), windowHeader(w));
    writeIfChanged(outDir / (w.base + "_layout.cpp"), windowSource(w));
    return 0;
}

int compileFragment(const fs::path& input, const fs::path& layoutsDir, const fs::path& outDir) {
    const std::string rel = fs::relative(input, layoutsDir).generic_string();
    const Fragment fr = loadFragment(layoutsDir, rel, layoutsDir.filename().string());
    std::ostringstream h, cpp;
    writeFragment(fr, h, cpp);
    writeIfChanged(outDir / "fragments" / (fr.stem + ".h"), h.str());
    writeIfChanged(outDir / "fragments" / (fr.stem + ".cpp"), cpp.str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool fragment = !args.empty() && args[0] == "--fragment";
    if (fragment) args.erase(args.begin());
    if (args.size() != 3) {
        std::cerr << "usage: layoutc [--fragment] <layout.json> <layouts dir> <output dir>\n";
        return 2;
    }
    const fs::path layoutsDir = fs::weakly_canonical(args[1]);
    return fragment ? compileFragment(fs::weakly_canonical(args[0]), layoutsDir, args[2]) : compileWindow(args[0], layoutsDir, args[2]);
}
