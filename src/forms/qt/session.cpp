/*
 * Chooses a runtime directory named after the user and publishes it in the environment only once
 * it proves to be private to that user.
 */
#include "session.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace forms::qt {

void nameRuntimeDirectory() {
    if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set && *set) return;
    const uid_t uid = getuid();
    const passwd* pw = getpwuid(uid);
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/runtime-" + (pw ? pw->pw_name : std::to_string(uid));
    mkdir(dir.c_str(), 0700);
    struct stat st {};
    // lstat judges a symbolic link itself, so a link fails S_ISDIR.
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid || (st.st_mode & 0077) != 0) return;
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

}  // namespace forms::qt
