#pragma once
// Program-wide state that lives outside the windows: the random generator's seed, the views'
// keyboard flags, the timetable's due flags and file-train lists, the tick's installed phases.
// Each part of the program that keeps such state registers here how to bring it back to what it
// is at program start, so that one call returns all of it there (the tests make it between
// stories, so that no story sees what an earlier one left behind).
#include <functional>
#include <string>
#include <vector>

namespace forms {

class ProgramState {
public:
    // The one registry. It starts with the platform's own state (the random generator).
    static ProgramState& global();

    // Registers how to reset one piece of state; a second registration under the same name
    // replaces the first, so registering again is harmless.
    void add(const std::string& name, std::function<void()> reset);
    // Forgets a piece of state that no longer exists.
    void remove(const std::string& name);
    // Resets every registered piece, in the order of registration.
    void resetAll();
    std::vector<std::string> names() const;

private:
    ProgramState();
    std::vector<std::pair<std::string, std::function<void()>>> entries_;
};

}  // namespace forms
