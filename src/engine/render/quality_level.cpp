#include "engine/render/quality_level.h"

const std::vector<QualityLevel>& QualityLevel::Levels() {
    // A first start uses the first: it keeps shadows with soft edges and baked light, which carry the look,
    // and saves on pixels, lights, the glow and the matte surfaces' light at every pixel.
    static const std::vector<QualityLevel> levels{
        {"Potato", 1024, 30, 0.75f, 1, 4, false, true, true},
        {"Low", 1024, 40, 0.85f, 1, 6, true, true},
        {"Mid", 2048, 60, 1.0f, 4, 8, true, true},
    };
    return levels;
}

int QualityLevel::IndexOf(const std::string& name) {
    const auto& levels = Levels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].name == name) return static_cast<int>(i);
    return 0;
}
