#pragma once
// The shapes in which the program's handlers guard their bodies. When something inside fails, the
// rest of the body is skipped, what it already changed stays, and the failure is reported:
//  - guardError:  "Error " + code is shown, then the failure is passed on;
//  - guardCode:   the bare code is shown, then the failure is passed on;
//  - guardGated:  "Error " + code is shown only when `show` is on, passed on only when `pass` is on;
//  - guardSwallow: the code is shown and the failure ends there.
// A failure passed on is reported again by each enclosing guard and finally by the dispatcher.
#include <exception>
#include <string>
#include <string_view>

#include "application.h"

namespace forms {

template <class Body>
void guardError(std::string_view code, Body&& body) {
    try {
        body();
    } catch (const std::exception&) {
        showMessage("Error " + std::string(code));
        throw;
    }
}

template <class Body>
void guardCode(std::string_view code, Body&& body) {
    try {
        body();
    } catch (const std::exception&) {
        showMessage(std::string(code));
        throw;
    }
}

template <class Body>
void guardGated(std::string_view code, bool show, bool pass, Body&& body) {
    try {
        body();
    } catch (const std::exception&) {
        if (show) showMessage("Error " + std::string(code));
        if (pass) throw;
    }
}

template <class Body>
void guardSwallow(std::string_view code, Body&& body) {
    try {
        body();
    } catch (const std::exception&) {
        showMessage(std::string(code));
    }
}

}  // namespace forms
