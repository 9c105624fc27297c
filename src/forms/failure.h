#pragma once
// A failure in the program: an exception carrying the text that a message box shows.
#include <stdexcept>
#include <string>

namespace forms {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace forms
