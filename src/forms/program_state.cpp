/*
 * Keeps named reset actions in one list, at most one per name, and runs them in list order.
 */
#include "program_state.h"

#include "random.h"

namespace forms {

ProgramState::ProgramState() {
    // Registered first, so setSeed(0) runs before the resets added later, which may then draw on
    // the generator.
    add("random seed", [] { globalRandom().setSeed(0); });
}

ProgramState& ProgramState::global() {
    static ProgramState registry;
    return registry;
}

void ProgramState::add(const std::string& name, std::function<void()> reset) {
    for (auto& [n, r] : entries_) {
        if (n == name) {
            // A known name keeps its place in the order; only its action changes.
            r = std::move(reset);
            return;
        }
    }
    entries_.emplace_back(name, std::move(reset));
}

void ProgramState::remove(const std::string& name) {
    std::erase_if(entries_, [&](const auto& e) { return e.first == name; });
}

void ProgramState::resetAll() {
    for (auto& entry : entries_) entry.second();
}

std::vector<std::string> ProgramState::names() const {
    std::vector<std::string> out;
    for (const auto& entry : entries_) out.push_back(entry.first);
    return out;
}

}  // namespace forms
