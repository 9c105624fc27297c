#pragma once
// The guard that the options decide: a failure inside the body shows "Error <code>" when
// A1.NCK is checked and is passed on when A1.NCD is checked. Before the state window exists both
// are taken as on, so that nothing is hidden.
#include <string>

#include "core/windows.h"
#include "forms/guards.h"

namespace core {

template <class Body>
void guardByOptions(const std::string& code, Body&& body) {
    const bool show = !A1 || A1->NCK->checked();
    const bool pass = !A1 || A1->NCD->checked();
    forms::guardGated(code, show, pass, std::forward<Body>(body));
}

}  // namespace core
