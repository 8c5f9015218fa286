// The machine's files with failures on demand, so that a test proves the program's answer to a full
// disk, a lost permission or a broken device at every step of every file operation.
#pragma once

#include "engine/core/posix_file_system.h"

#include <cerrno>
#include <map>
#include <optional>

class FaultyFileSystem final : public PosixFileSystem {
public:
    /// Fails the `n`th step from now (1 is the next), once.
    void FailNth(int n, int error = EIO);
    /// Fails every step of this kind until `Heal`.
    void FailEvery(FileStep step, int error = EIO);
    void Heal();

    /// Steps asked for so far, failed or done.
    int StepCount() const { return _steps; }
    /// Steps that were failed on purpose.
    int FailureCount() const { return _failures; }

private:
    int InjectedError(FileStep step, const Path& path) override;

    int _steps = 0, _failures = 0;
    std::optional<int> _failAtStep;
    int _failAtStepError = EIO;
    std::map<FileStep, int> _failingKinds;  ///< Kind of step to its error number.
};
