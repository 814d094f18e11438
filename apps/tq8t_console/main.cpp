// tq8t_console: the console for the thermocouple module TQ8-T.
#include "apps/common/console_program.h"
#include "apps/tq8t_console/tq8t_profile.h"

int main(int argc, char** argv) {
    return apps::runConsole(argc, argv, tq8tProfile(), tq8tVersionInfo());
}
