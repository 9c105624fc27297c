#include "interlocking/counters.h"

#include "forms/failure.h"

namespace interlocking {

std::string advanceCounter(std::string_view text) {
    std::string digits(text);
    bool valid = digits.size() == 5;
    for (char c : digits) valid = valid && c >= '0' && c <= '9';
    if (!valid) throw forms::Failure("'" + digits + "' is not a valid integer value");
    // The last digit up by one, the carry running left through every 9; the first digit carries
    // nowhere.
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            break;
        }
        digits[i] = '0';
    }
    return digits;
}

}  // namespace interlocking

namespace ozkal {

const char* A(const char* text) {
    static std::string result;
    result = interlocking::advanceCounter(text ? std::string_view(text) : std::string_view("00000"));
    return result.c_str();
}

}  // namespace ozkal
