#include "engine/core/log.h"

int main() {
    Log::Info("Marvolk");
    return 0;
}
