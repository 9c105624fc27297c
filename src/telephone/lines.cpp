// The telephone's table of lines.
#include "telephone/lines.h"

using layouts::TA0;
using layouts::TA1;
using layouts::TA6;

namespace telephone {

// The traffic's table supplies entries 0, 1 and 2, and each row keeps a reference to its entry,
// not a copy. Controls are held as member pointers, which the accessors resolve against the
// windows at each call.
const std::array<PhoneLine, 3>& phoneLines() {
    const auto& t = traffic::linky();
    // Built once, on the first call. Positions matter: the line keys F0, F1 and F2 pick their line
    // by index. The booking factors are negative, so a running time of 4 books -60 on line A and
    // -240 on B or C.
    static const std::array<PhoneLine, 3> lines = {{
        {.trat = t[0],
         .key = &TA6::F0,
         .keyCode = "60F0",
         .acceptCode = "60I4/A",
         .replyCode = "A6T-SA",
         .fromName = &TA1::StaniceA2,
         .dispatcher = &TA0::M8,
         .place = "v Roklině",
         .reporter = &TA0::O0,
         .bookingFactor = -15,
         .blockPost = true},
        {.trat = t[1],
         .key = &TA6::F1,
         .keyCode = "60F1",
         .acceptCode = "60I4/B",
         .replyCode = "A6T-SB",
         .fromName = &TA1::StaniceB2,
         .dispatcher = &TA0::N1,
         .place = "v Přívraticích",
         .reporter = &TA0::O3,
         .noticeRestampsRow1 = true,
         .reversedPictures = true,
         .bookingFactor = -60,
         .revocationOption = &TA1::KodPoloautoblok},
        {.trat = t[2],
         .key = &TA6::F2,
         .keyCode = "60F2",
         .acceptCode = "60I4/C",
         .replyCode = "A6T-SC",
         .fromName = &TA1::StaniceC2,
         .dispatcher = &TA0::N4,
         .place = "",
         .placeCell = &TA1::StaniceC3,
         .reporter = &TA0::N4,
         .noticeRestampsRow1 = true,
         .reversedPictures = true,
         .laysOutAccepted = true,
         .bookingFactor = -60},
    }};
    return lines;
}

// Read anew at each call, so a changed surname signs the next sentence composed.
const std::string& playerSurname() { return A0->PlayerSurname->text(); }

}  // namespace telephone
