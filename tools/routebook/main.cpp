// routebook: writes the page of the signal boxes' routes (docs/signal-boxes.md) from the
// interlocking's tables, or checks that the committed page is what it writes.
//
//   routebook > docs/signal-boxes.md
//   routebook --check docs/signal-boxes.md
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "route_book.h"

int main(int argc, char** argv) {
    try {
        const std::string page = routebook::page();
        if (argc == 1) {
            std::cout << page;
            return 0;
        }
        if (argc == 3 && std::string(argv[1]) == "--check") {
            std::ifstream file(argv[2], std::ios::binary);
            std::stringstream committed;
            committed << file.rdbuf();
            if (file && committed.str() == page) return 0;
            std::fprintf(stderr, "routebook: %s is not what the tool writes; write it anew with: %s > %s\n", argv[2], argv[0], argv[2]);
            return 1;
        }
        std::fprintf(stderr, "usage: routebook [--check PAGE]\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "routebook: %s\n", e.what());
        return 2;
    }
}
