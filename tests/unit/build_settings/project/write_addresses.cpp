// write_addresses MAKER_FILE SECOND_FILE: each web address the build holds,
// as it is, into its file.
#include <fstream>

#include "tq8/build_settings.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        return 2;
    }
    std::ofstream(argv[1], std::ios::binary) << tq8::kMakerUrl;
    std::ofstream(argv[2], std::ios::binary) << tq8::kSecondUrl;
    return 0;
}
