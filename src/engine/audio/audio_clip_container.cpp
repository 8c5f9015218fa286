#include "engine/audio/audio_clip_container.h"

#include "engine/scene/content_files.h"
#include "engine/scene/field_readers.h"

const std::string& AudioClipContainer::OutputGroup() const {
    static const std::string master = "Master";
    return mixerGroup.empty() ? master : mixerGroup;
}

void AudioClipContainer::RegisterLoader() {
    Assets::RegisterLoader<AudioClipContainer>(
        [](const std::string& path, std::string& error) -> std::shared_ptr<AudioClipContainer> {
            std::string text;
            if (!ContentFiles::ReadText(path, text, error)) return nullptr;
            const ContentValue root = ContentValue::Parse(text, error);
            if (!error.empty()) {
                error = path + ": " + error;
                return nullptr;
            }
            auto container = std::make_shared<AudioClipContainer>();
            LoadContext context(path);
            if (!ReadFields(root, *container, context)) {
                error = context.Errors().front();
                return nullptr;
            }
            return container;
        });
}
