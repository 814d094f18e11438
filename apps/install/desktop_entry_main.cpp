// Build tool: writes the desktop entry of one edition's program, from the
// edition's own texts, to the file named by the second argument.
//   tq8_desktop_entry EDITION FILE
#include <cstdio>
#include <fstream>
#include <string>

#include "apps/editions/editions.h"

int main(int argc, char** argv) {
    const apps::Edition* edition = argc == 3 ? apps::findEdition(argv[1]) : nullptr;
    if (edition == nullptr) {
        std::fprintf(stderr, "usage: tq8_desktop_entry EDITION FILE\n");
        return 2;
    }
    const std::string name(edition->name);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    // The program and its icon are found by name: the program on PATH, the
    // icon in the hicolor theme, both under the install prefix.
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=" << edition->profile.captionModel << "\n"
        << "Comment=" << edition->profile.splashProduct << "\n"
        << "Exec=" << name << "\n"
        << "TryExec=" << name << "\n"
        << "Icon=" << name << "\n"
        << "Terminal=false\n"
        << "Categories=Utility;Electronics;\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "tq8_desktop_entry: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
