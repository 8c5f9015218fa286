// Writes the camp's sounds as 16-bit mono WAV files into GENERATED/audio/.
#include "engine/audio/wav_file.h"
#include "sounds.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: marvolk_sound_synth GENERATED_DIR\n";
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "audio";
    std::filesystem::create_directories(folder);
    std::vector<Sound> sounds = Beds();
    for (Sound& sound : OneShots()) sounds.push_back(std::move(sound));
    for (Sound& sound : sounds) {
        // Scaling has to come before ToPcm, which clamps at full scale: mixed parts may add up
        // beyond 1, and clamping them first would flatten their tops.
        Synth::Normalise(sound.signal, sound.peakDb);
        const AudioClip clip(sound.name, Synth::ToPcm(sound.signal), 1, Synth::SampleRate);
        const std::vector<uint8_t> bytes = WavFile::Encode(clip);
        std::ofstream file(folder / (sound.name + ".wav"), std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A stream that could not be opened is still in its failed state here, so this test
        // catches a missing or locked target too. Files written before the failure stay on disk.
        if (!file) {
            std::cerr << "cannot write " << (folder / sound.name).string() << ".wav\n";
            return 1;
        }
    }
    return 0;
}
