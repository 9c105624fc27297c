// The telephone's table of lines.
#include "telephone/lines.h"

using layouts::TA0;
using layouts::TA1;
using layouts::TA6;

namespace telephone {

const std::array<PhoneLine, 3>& phoneLines() {
    const auto& t = traffic::linky();
    static const std::array<PhoneLine, 3> lines = {{
        {t[0], &TA6::F0, "60F0", "60I4/A", "A6T-SA", &TA1::StaniceA2, &TA0::M8, "v Roklině", nullptr, &TA0::O0, false,
         false, false, -15, true, nullptr},
        {t[1], &TA6::F1, "60F1", "60I4/B", "A6T-SB", &TA1::StaniceB2, &TA0::N1, "v Přívraticích", nullptr, &TA0::O3, true,
         true, false, -60, false, &TA1::KodPoloautoblok},
        {t[2], &TA6::F2, "60F2", "60I4/C", "A6T-SC", &TA1::StaniceC2, &TA0::N4, "", &TA1::StaniceC3, &TA0::N4, true,
         true, true, -60, false, nullptr},
    }};
    return lines;
}

const std::string& playerSurname() { return A0->M5->text(); }

}  // namespace telephone
