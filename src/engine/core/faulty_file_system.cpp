#include "engine/core/faulty_file_system.h"

void FaultyFileSystem::FailNth(int n, int error) {
    _failAtStep = _steps + n;
    _failAtStepError = error;
}

void FaultyFileSystem::FailEvery(FileStep step, int error) { _failingKinds[step] = error; }

void FaultyFileSystem::FailAll(int error) { _failAllError = error; }

void FaultyFileSystem::Heal() {
    _failAtStep.reset();
    _failingKinds.clear();
    _failAllError.reset();
}

int FaultyFileSystem::InjectedError(FileStep step, const Path&) {
    ++_steps;
    int error = 0;
    if (_failAllError) {
        error = *_failAllError;
    } else if (auto kind = _failingKinds.find(step); kind != _failingKinds.end()) {
        error = kind->second;
    } else if (_failAtStep == _steps) {
        error = _failAtStepError;
        _failAtStep.reset();
    }
    if (error != 0) ++_failures;
    return error;
}
