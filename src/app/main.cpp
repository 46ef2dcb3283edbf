#include "program/program.h"

#include <cstdio>

int main() {
    std::fprintf(stderr, "Pressvane was built without its front end.\n");
    return 1;
}
