#pragma once
// The text of the failure a step ends with, for tests that compare it with the text expected.
#include <functional>
#include <string>

#include "forms/failure.h"

namespace testing_support {

// The failure's text, or "(no failure)" when the step ends normally.
inline std::string failureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const forms::Failure& e) {
        return e.what();
    }
    return "(no failure)";
}

}  // namespace testing_support
