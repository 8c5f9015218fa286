/*
 * Decides for each step that PosixFileSystem is about to take whether it fails, from a one-shot
 * step number and a lasting map of kinds.
 */
#include "engine/core/faulty_file_system.h"

void FaultyFileSystem::FailNth(int n, int error) {
    // With 3 steps taken, n = 1 stores 4, the count that the next step reaches.
    _failAtStep = _steps + n;
    _failAtStepError = error;
}

void FaultyFileSystem::FailEvery(FileStep step, int error) { _failingKinds[step] = error; }

void FaultyFileSystem::Heal() {
    _failAtStep.reset();
    _failingKinds.clear();
}

int FaultyFileSystem::InjectedError(FileStep step, const Path&) {
    ++_steps;
    int error = 0;
    if (auto kind = _failingKinds.find(step); kind != _failingKinds.end()) {
        error = kind->second;
    } else if (_failAtStep == _steps) {
        error = _failAtStepError;
        _failAtStep.reset();
    }
    if (error != 0) ++_failures;
    return error;
}
