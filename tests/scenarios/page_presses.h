#pragma once
// The keys a page of docs/ tells the player to press, read from the page itself, so that a test
// can play them. The steps of a page are its numbered sections ("## 7. St.2: ...") and the numbered
// items in them ("4. Press ← seven times ..."); sections without a number ("## Before you start")
// are not read.
//
// A step names the keys that move the view (←, →, ↑, ↓, F5, F6, F7) only in a press, written as
//
//   press KEYS                    "Press ← six times", "Press F5 and F7", "press F5 twice"
//   at 1366 x 768 press KEYS      at 1366 x 768 only: "At 1366 x 768 press ↓ once to see the rail"
//   at 1366 x 768 after KEYS      at 1366 x 768 only: "Then (at 1366 x 768 after ↑ once) hold ..."
//
// KEYS are keys joined by " and ", ", then " or " then ". An arrow always says how many times it is
// pressed (once, twice, three times ... twelve times); F5, F6 and F7 are pressed once unless they
// say so. Right after a key, "(at 1366 x 768 twice)" gives its count at 1366 x 768, and
// "(at 1366 x 768 then ↓ once)" keys pressed after it there only; words of the page's own may
// follow a comma before the parenthesis closes: "(at 1366 x 768 then → once, for the telephone)".
//
// A view key named anywhere else in a step, an arrow without its count, or a change for 1366 x 768
// that follows no key is an error that names the page's step and quotes its words.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support::pages {

// "7.4": item 4 of step 7; "7": step 7 before its first item.
inline std::string stepName(int section, int item) { return std::to_string(section) + (item ? "." + std::to_string(item) : ""); }

// One press of a page: where it stands, the keys it presses at 1920 x 1080 and at 1366 x 768 (as
// the step language names them: "F7", "Left"), and its words, for messages.
struct Press {
    int section = 0;
    int item = 0;
    std::vector<std::string> keys, keys1366;
    std::string words;

    std::string step() const { return stepName(section, item); }
};

struct Presses {
    std::vector<Press> presses;        // in the page's order
    std::vector<std::string> errors;  // "docs/playing.md, step 7.4: ..."
};

namespace detail {

inline bool startsWith(std::string_view text, size_t at, std::string_view what) { return text.substr(at, what.size()) == what; }
inline bool inAWord(std::string_view text, size_t at) { return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at])); }
inline bool wordAt(std::string_view text, size_t at, std::string_view word) {
    return startsWith(text, at, word) && !(at > 0 && inAWord(text, at - 1)) && !inAWord(text, at + word.size());
}

struct Key {
    std::string name;  // as the step language names it
    size_t length;     // on the page, in bytes
    bool arrow;
};

inline std::optional<Key> keyAt(std::string_view text, size_t at) {
    static const std::pair<std::string_view, const char*> arrows[] = {{"←", "Left"}, {"→", "Right"}, {"↑", "Up"}, {"↓", "Down"}};
    for (const auto& [glyph, name] : arrows)
        if (startsWith(text, at, glyph)) return Key{name, glyph.size(), true};
    for (std::string_view f : {"F5", "F6", "F7"})
        if (wordAt(text, at, f)) return Key{std::string(f), f.size(), false};
    return std::nullopt;
}

// How many times, and the count's length in bytes.
inline std::optional<std::pair<int, size_t>> countAt(std::string_view text, size_t at) {
    static const char* const counts[] = {"once",        "twice",       "three times", "four times", "five times",   "six times",
                                         "seven times", "eight times", "nine times",  "ten times",  "eleven times", "twelve times"};
    for (int n = 0; n < 12; ++n)
        if (wordAt(text, at, counts[n])) return std::pair{n + 1, std::string_view(counts[n]).size()};
    return std::nullopt;
}

// The words of one step of a page, its lines joined by blanks.
struct Step {
    int section, item;
    std::string text;
};

inline std::vector<Step> stepsOf(std::string_view markdown) {
    // "12. " at the start of a line: 12 and the length of "12. ".
    auto numbered = [](std::string_view line) -> std::pair<int, size_t> {
        size_t digits = 0;
        while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
        if (digits == 0 || !startsWith(line, digits, ". ")) return {0, 0};
        return {std::stoi(std::string(line.substr(0, digits))), digits + 2};
    };
    std::vector<Step> steps;
    int section = 0;
    for (size_t at = 0; at <= markdown.size();) {
        const size_t end = std::min(markdown.find('\n', at), markdown.size());
        std::string_view line = markdown.substr(at, end - at);
        at = end + 1;
        if (line.starts_with("#")) {
            section = line.starts_with("## ") ? numbered(line.substr(3)).first : 0;
            if (section) steps.push_back({section, 0, ""});
            continue;
        }
        if (!section) continue;
        if (const auto [item, length] = numbered(line); item) {
            steps.push_back({section, item, ""});
            line.remove_prefix(length);
        }
        while (line.starts_with(" ")) line.remove_prefix(1);
        if (line.empty()) continue;
        std::string& text = steps.back().text;
        text += (text.empty() ? "" : " ") + std::string(line);
    }
    return steps;
}

// Reads the presses of one step into `out`, and the first error in it.
class StepReader {
public:
    StepReader(std::string_view page, const Step& step, Presses& out)
        : page_(page), step_(step), t_(step.text), read_(step.text.size(), false), out_(out) {}

    void run() {
        for (size_t at = 0; at < t_.size(); ++at) {
            size_t keys = 0;
            bool only1366 = false;
            if ((wordAt(t_, at, "press") || wordAt(t_, at, "Press")) && startsWith(t_, at + 5, " ") && keyAt(t_, at + 6)) {
                keys = at + 6;
                only1366 = at > kAt1366.size() && at1366(at - kAt1366.size() - 1) && t_[at - 1] == ' ';
                if (only1366) mark(at - kAt1366.size() - 1, kAt1366.size());
            } else if (at1366(at) && startsWith(t_, at + kAt1366.size(), " after ") && keyAt(t_, at + kAt1366.size() + 7)) {
                keys = at + kAt1366.size() + 7;
                only1366 = true;
                mark(at, kAt1366.size());
            } else {
                continue;
            }
            Press p{step_.section, step_.item, {}, {}, {}};
            const std::optional<size_t> end = readKeys(keys, p.keys, p.keys1366, true);
            if (!end) return;
            if (only1366) p.keys.clear();
            p.words = t_.substr(at, *end - at);
            out_.presses.push_back(std::move(p));
            at = *end - 1;
        }
        // A view key, or a change for 1366 x 768, that is no part of a press.
        for (size_t at = 0; at < t_.size(); ++at) {
            if (read_[at]) continue;
            if (const auto key = keyAt(t_, at)) {
                const std::string k = t_.substr(at, key->length);
                return fail(at, k + " is named outside a press (\"press " + k + (key->arrow ? " once" : "") + "\", see page_presses.h)");
            }
            if (at1366(at) && startsWith(t_, at + kAt1366.size(), " ")) {
                const size_t next = at + kAt1366.size() + 1;
                if (countAt(t_, next) || startsWith(t_, next, "then ") || keyAt(t_, next))
                    return fail(at, "this change for 1366 x 768 does not follow a key");
            }
        }
    }

private:
    static constexpr std::string_view kAt1366 = "at 1366 x 768";

    bool at1366(size_t at) const { return wordAt(t_, at, kAt1366) || wordAt(t_, at, "At 1366 x 768"); }

    void mark(size_t at, size_t n) { std::fill_n(read_.begin() + at, std::min(n, read_.size() - at), true); }

    void fail(size_t at, const std::string& why) {
        const size_t back = t_.rfind(' ', at > 30 ? at - 30 : 0);
        const size_t from = at <= 30 || back == std::string::npos ? 0 : back + 1;
        const size_t to = std::min(t_.find(' ', std::min(t_.size(), at + 40)), t_.size());
        out_.errors.push_back(std::string(page_) + ", step " + stepName(step_.section, step_.item) + ": " + why + ": \"" +
                              t_.substr(from, to - from) + "\"");
    }

    // KEYS at `at` into both screens' keys; where they end, or nothing after an error. A change
    // for 1366 x 768 is read after each key when `changes`.
    std::optional<size_t> readKeys(size_t at, std::vector<std::string>& keys, std::vector<std::string>& keys1366, bool changes) {
        for (;;) {
            const Key key = *keyAt(t_, at);
            mark(at, key.length);
            int times = 1;
            if (const auto count = startsWith(t_, at + key.length, " ") ? countAt(t_, at + key.length + 1) : std::nullopt) {
                times = count->first;
                mark(at + key.length + 1, count->second);
                at += key.length + 1 + count->second;
            } else if (key.arrow) {
                fail(at, t_.substr(at, key.length) + " says how many times it is pressed (once, twice, three times, ...)");
                return std::nullopt;
            } else {
                at += key.length;
            }
            int times1366 = times;
            std::vector<std::string> after1366, none;
            if (const std::string_view open = " (at 1366 x 768 "; changes && startsWith(t_, at, open)) {
                mark(at + 2, kAt1366.size());
                size_t in = at + open.size();
                if (const auto count = countAt(t_, in)) {
                    times1366 = count->first;
                    mark(in, count->second);
                    in += count->second;
                } else if (startsWith(t_, in, "then ") && keyAt(t_, in + 5)) {
                    mark(in, 4);
                    const std::optional<size_t> end = readKeys(in + 5, none, after1366, false);
                    if (!end) return std::nullopt;
                    in = *end;
                } else {
                    fail(at, "after a key, \"(at 1366 x 768\" goes on with a count or with \"then\" and keys");
                    return std::nullopt;
                }
                const size_t close = t_.find(')', in);
                if (!(startsWith(t_, in, ")") || startsWith(t_, in, ",")) || close == std::string::npos) {
                    fail(at, "\"(at 1366 x 768\" is not closed after its keys (\")\", or \",\" and words of the page's own)");
                    return std::nullopt;
                }
                at = close + 1;
            }
            keys.insert(keys.end(), times, key.name);
            keys1366.insert(keys1366.end(), times1366, key.name);
            keys1366.insert(keys1366.end(), after1366.begin(), after1366.end());
            const auto joint = std::find_if(std::begin(kJoints), std::end(kJoints),
                                            [&](std::string_view j) { return startsWith(t_, at, j) && keyAt(t_, at + j.size()); });
            if (joint == std::end(kJoints)) return at;
            at += joint->size();
        }
    }

    static constexpr std::string_view kJoints[] = {" and ", ", then ", " then "};

    std::string_view page_;
    const Step& step_;
    const std::string& t_;
    std::vector<bool> read_;  // the bytes of the step's words that its presses take
    Presses& out_;
};

}  // namespace detail

// The presses of a page; `page` names it in the errors.
inline Presses readPresses(std::string_view page, std::string_view markdown) {
    Presses out;
    for (const detail::Step& step : detail::stepsOf(markdown)) detail::StepReader(page, step, out).run();
    return out;
}

}  // namespace testing_support::pages
