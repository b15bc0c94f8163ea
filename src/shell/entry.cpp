#include "framework/picture.h"
#include "startup.h"

int main(int argc, char** argv, char** envp) {
    // Installed, the pictures lie in the program's own share folder, whatever it was started as.
    fw::Picture::setInstalledName(TESSA_INSTALLED_NAME);
    return main_entry(argc, argv, envp, nullptr);
}
