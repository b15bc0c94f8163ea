#include "startup.h"

int main(int argc, char** argv, char** envp) {
    return main_entry(argc, argv, envp, nullptr);
}
