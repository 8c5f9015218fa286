/*
 * Keeps clips by exact path string, so two spellings of one path give two clips.
 */
#include "engine/audio/audio_clip_library.h"

#include "engine/audio/wav_file.h"

ClipPtr AudioClipLibrary::Load(const std::string& path) {
    if (const auto found = _clips.find(path); found != _clips.end()) return found->second;
    ClipPtr clip = WavFile::Read(path);
    _clips.emplace(path, clip);
    return clip;
}
