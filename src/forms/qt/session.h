#pragma once
// What the process needs before the Qt application object is made.

namespace forms::qt {

// A session without a runtime directory (a bare console, a container) makes Qt warn on the
// terminal and fall back to one of its own under /tmp. That same directory, private to the user,
// is named here instead, so that the program starts without the warning; a directory there that
// another user owns or others may enter is left alone (Qt then says what is wrong with it).
void nameRuntimeDirectory();

}  // namespace forms::qt
