// Prints where a shift save left the player, so that a script can check that a continued shift stands
// where it was left: marvolk_save_pose FILE prints "x y z yaw pitch" (metres and degrees) and exits 0,
// or names the reason the file cannot be read and exits 1.
#include "engine/core/file_system.h"
#include "persistence/saves/save_game_io.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: marvolk_save_pose FILE\n");
        return 2;
    }
    const Result<SaveSnapshot> read = SaveGameIO::TryRead(FileSystem::Disk(), argv[1]);
    if (!read.Ok()) {
        fmt::print(stderr, "marvolk_save_pose: {}\n", read.Error());
        return 1;
    }
    const SaveSnapshot& shift = read.Value();
    fmt::print("{:.3f} {:.3f} {:.3f} {:.1f} {:.1f}\n", shift.playerPosition.x, shift.playerPosition.y,
               shift.playerPosition.z, shift.playerYaw, shift.playerPitch);
    return 0;
}
