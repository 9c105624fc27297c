#pragma once
// The five-digit counters of the office's emergency buttons and calling-on commands. Each use of
// an emergency button or a calling-on command advances its counter by one; the dispatcher's
// superior reads them to see how often the safety equipment was bypassed.
#include <string>
#include <string_view>

namespace interlocking {

// The counter's next text: "00009" -> "00010", "99999" -> "00000". A text that is not five digits
// is a failure.
std::string advanceCounter(std::string_view text);

}  // namespace interlocking

// The counter maker's library: its one function A takes the counter's text (a null pointer for an
// empty one, read as "00000") and returns the next text, held by the library until its next call;
// the caller copies it at once and never frees it. It fails on a text that is not five digits.
namespace ozkal {

const char* A(const char* text);

}  // namespace ozkal
