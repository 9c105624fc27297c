#pragma once
// The file system as the system sees it. Paths use '/'; a '\' coming from data becomes '/'; a
// path component that does not exist with its exact case is matched case-insensitively, since
// data made on other systems differs in case. Nothing here ever writes a file.
#include <string>
#include <vector>

namespace forms::files {

// '\' -> '/', then each component resolved case-insensitively where the exact one is missing.
// A path that cannot be resolved is returned with its separators normalised.
std::string resolve(const std::string& path);
bool isFile(const std::string& path);        // after resolve()
bool isDirectory(const std::string& path);   // after resolve()
std::string join(const std::string& dir, const std::string& name);   // "dir/name"
std::string currentDirectory();

// File names (not paths) in `dir` matching `mask` ("*.47g", "*.*", "*"; '*' and '?'),
// case-insensitively, sorted case-insensitively by name. A missing directory lists nothing.
std::vector<std::string> listFiles(const std::string& dir, const std::string& mask);
// Sub-directory names of `dir`, sorted, without "." and "..".
std::vector<std::string> listDirectories(const std::string& dir);

// Whole file as bytes; fails with "Cannot open file \"<path>\". <reason>".
std::vector<uint8_t> readBytes(const std::string& path);
// A Windows-1250 text file as UTF-8 lines; CR LF, LF and a lone CR end lines; a final line
// ending adds no empty line. Fails as readBytes.
std::vector<std::string> loadTextLines(const std::string& path);

}  // namespace forms::files
