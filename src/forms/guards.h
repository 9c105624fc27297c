#pragma once
// The shapes in which the system's handlers guard their bodies. When something inside fails, the
// rest of the body is skipped, what it already changed stays, and the failure is reported:
//  - guardError:  "Error " + code is shown, then the failure is passed on;
//  - guardCode:   the bare code is shown, then the failure is passed on;
//  - guardGated:  "Error " + code is shown only when `show` is on, passed on only when `pass` is on;
//  - guardSwallow: the code is shown and the failure ends there.
// A failure passed on is reported again by each enclosing guard and finally by the dispatcher.
#include <exception>
#include <string>

#include "application.h"

namespace forms {

template <class Body>
void guardError(const std::string& code, Body&& body) {
    try {
        body();
    } catch (const std::exception&) {
        showMessage("Error " + code);
        throw;
    }
}

template <class Body>
void guardCode(const std::string& code, Body&& body) {
    try {
        body();
    } catch (const std::exception&) {
        showMessage(code);
        throw;
    }
}

template <class Body>
void guardGated(const std::string& code, bool show, bool pass, Body&& body) {
    try {
        body();
    } catch (const std::exception&) {
        if (show) showMessage("Error " + code);
        if (pass) throw;
    }
}

template <class Body>
void guardSwallow(const std::string& code, Body&& body) {
    try {
        body();
    } catch (const std::exception&) {
        showMessage(code);
    }
}

}  // namespace forms
