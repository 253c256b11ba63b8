// Program entry.
#include <cstdio>

#include "platform/paths.h"
#include "platform/single_instance.h"

int main() {
    platform::SingleInstance lock(paths::dataDir() + "/.lock");
    if (!lock.acquired()) {
        std::fprintf(stderr, "Tarrowby läuft bereits (PID %d).\n", lock.holderPid());
        return 1;
    }
    std::printf("Tarrowby – Daten in %s\n", paths::dataDir().c_str());
    return 0;
}
