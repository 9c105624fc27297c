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
#include <vector>

#include "failure.h"
#include "form.h"

namespace forms {

struct EmbeddedFile {
    const char* path;
    const unsigned char* data;
    size_t size;
    // The bytes lie in the program's read-only image (the layout compiler's pictures): the memory
    // they fill is handed back once the picture is decoded.
    bool readOnlyImage = false;
};

// A fault of a layout. Its text names the file, the control and the property; the parts are kept
// apart too, so that the layout compiler can say on which line of which file the fault stands.
class LayoutFailure : public Failure {
public:
    LayoutFailure(const std::string& file, int index, const std::string& control, const std::string& property,
                  const std::string& detail);
    int index() const { return index_; }  // of the control in the layout's list; -1 for the form
    const std::string& control() const { return control_; }
    const std::string& property() const { return property_; }  // "left", "font.size", "events.OnClick"
    const std::string& detail() const { return detail_; }

private:
    int index_;
    std::string control_, property_, detail_;
};

// A layout as the layout compiler stores it in the program: its JSON document packed as MessagePack.
struct PackedLayout {
    const unsigned char* data;
    size_t size;
};

// Lays the form out: its own properties, then every control, then the event bindings (so that
// building runs no handler), then the form's creation (timers stored as on start). From JSON
// text or from the packed document.
void buildLayout(Form& form, const char* fileName, const char* json, const EmbeddedFile* files, size_t fileCount);
void buildLayout(Form& form, const char* fileName, const PackedLayout& layout, const EmbeddedFile* files, size_t fileCount);

// Lays the form out as buildLayout does, with every check of every property, but binds no
// handler: it checks only that each event exists for its control. The layout compiler runs it on
// every layout, so that a layout the program would refuse does not build.
void checkLayout(Form& form, const char* fileName, const char* json, const EmbeddedFile* files, size_t fileCount);
void checkLayout(Form& form, const char* fileName, const PackedLayout& layout, const EmbeddedFile* files, size_t fileCount);

// Typed access: the control of that name and kind, or a failure naming both.
template <class T>
T* bindControl(Form& form, const char* fileName, const char* name) {
    Control* c = form.find(name);
    if (!c) throw Failure(std::string("layout ") + fileName + ": control '" + name + "' is missing");
    T* t = dynamic_cast<T*>(c);
    if (!t) throw Failure(std::string("layout ") + fileName + ": control '" + name + "' is a " + kindName(c->kind()) + " of the wrong kind");
    return t;
}

// The pictures that building windows has made so far and that are not decoded yet: a program may
// decode them ahead of their first use (Picture::pixels() may be called from any thread).
std::vector<PicturePtr> embeddedPicturesToDecode();

}  // namespace forms
