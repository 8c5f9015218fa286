// The camp's sounds as the synthesiser makes them, before they are written out.
#pragma once

#include "synth.h"

#include <string>
#include <vector>

struct Sound {
    std::string name;      ///< The file's name without ".wav".
    Synth::Signal signal;  ///< Mono, at Synth::SampleRate.
    double peakDb = -3;    ///< Where the peak is set, in decibels of full scale.
};

/// The looping beds: each runs on from its end into its start.
std::vector<Sound> Beds();
/// The one-shots, in numbered variants.
std::vector<Sound> OneShots();
