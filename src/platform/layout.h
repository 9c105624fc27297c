#pragma once
// Building a form from its stored layout (JSON, compiled into the program by the layout compiler).
//
// A layout is {"form": {...}, "controls": [{...}, ...]}: controls in creation and z-order, each
// with "kind", "name", optional "parent" (default: the form; a parent must come before its
// children) and the properties of its kind; "events" maps event names ("OnClick") to handler
// names, looked up as "<form class>.<handler>" in the HandlerRegistry. Colours are [r, g, b];
// pictures are paths relative to layouts/, embedded into the program with the layout.
// An error names the layout file, the control and the property.
#include <cstddef>
#include <string>

#include "failure.h"
#include "form.h"

namespace forms {

struct EmbeddedFile {
    const char* path;
    const unsigned char* data;
    size_t size;
};

// Lays the form out: its own properties, then every control, then the event bindings (so that
// building runs no handler), then the form's creation (timers stored as on start).
void buildLayout(Form& form, const char* fileName, const char* json, const EmbeddedFile* files, size_t fileCount);

// Typed access: the control of that name and kind, or a failure naming both.
template <class T>
T* bindControl(Form& form, const char* fileName, const char* name) {
    Control* c = form.find(name);
    if (!c) throw Failure(std::string("layout ") + fileName + ": control '" + name + "' is missing");
    T* t = dynamic_cast<T*>(c);
    if (!t) throw Failure(std::string("layout ") + fileName + ": control '" + name + "' is a " + kindName(c->kind()) + " of the wrong kind");
    return t;
}

// A picture embedded with some layout, by its path relative to layouts/ ("pictures/A3/Tl.bmp").
// Fails when no layout embeds it.
PicturePtr embeddedPicture(const std::string& path);

}  // namespace forms
