// What the audio area lets content name: its components and its clips.
#pragma once

class ComponentRegistry;

/// Adds AudioSource, AudioListener and AudioLowPassFilter.
void RegisterAudioComponents(ComponentRegistry& registry);
/// Lets content name WAV clips by path; a clip is read once and shared.
void RegisterAudioAssets();
