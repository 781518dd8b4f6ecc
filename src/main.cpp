/*
 * Program entry that passes its arguments to RunDodoree and returns its result.
 */
#include "app/launcher.h"

int main(int argc, char** argv) {
    return RunDodoree(argc, argv);
}
