// The look of the touch controls: one glyph per control function, loaded as separate pictures or cut
// from the glyph atlas and kept for the program's life, the control colours, and the two pictures the
// layer draws itself, a brass keycap for keyboard hints and a metal capsule for pill-shaped buttons.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/sprite.h"

#include <array>
#include <memory>
#include <string_view>

class Image;
class UiBox;

enum class TouchGlyph : uint8_t {
    Move,
    Sight,
    Hand,
    Bucket,
    Throw,
    Pour,
    Toggle,
    Interact,
    Jump,
    Crouch,
    Clean,
    Raw,
    Peel,
    Rotate,
    PreviousKnife,
    NextKnife,
    Exit,
    Journal,
    Menu,
    Plate,
    Pull,
    Scoop,
    Help,
    Count
};

inline constexpr int TouchGlyphCount = static_cast<int>(TouchGlyph::Count);
std::string_view TouchGlyphName(TouchGlyph glyph);

class TouchVisualStyle {
public:
    static constexpr int TileSize = 96;  ///< Pixels of one atlas cell.
    static constexpr int Columns = 5;
    static constexpr int AtlasSize = 512;
    static constexpr std::string_view AtlasPath = "PotatoTouchGlyphs";
    static constexpr Color Ink{1, 242 / 255.0f, 218 / 255.0f, 1};
    static constexpr Color MutedInk{1, 242 / 255.0f, 218 / 255.0f, 165 / 255.0f};
    static constexpr Color Amber{231 / 255.0f, 163 / 255.0f, 81 / 255.0f, 1};

    /// The glyph's own picture "P27Touch/NAME", else its atlas cell; null when neither exists. `Pull`,
    /// `Scoop` and `Help` have no cell and are looked for again next time; `Plate` has only its cell.
    static std::shared_ptr<Sprite> Glyph(TouchGlyph glyph);
    /// Shows the glyph with its aspect kept; an image without a sprite is switched off.
    static void SetGlyph(Image& image, TouchGlyph glyph);
    /// Tints ring, plate and icon (each may be null) for a control's state.
    static void SetState(Image* ring, Image* plate, Image* icon, bool available, bool pressed, bool gesture);
    /// Centres `visual` in `zone` as a square of the requested side, no larger than the zone; the side.
    static float FitCircle(UiBox& visual, const UiBox& zone, float requestedDiameter);
    /// Forgets the cache and the failed atlas load: for tests and new content folders.
    static void Clear();

    /// The 24 × 24 brass keycap: rounded corners of radius 5, lighter towards the top.
    static UiImageData KeycapPixels();
    /// The 64 × 64 metal capsule: a dark fill with a bronze rim, corners of radius 28.
    static UiImageData CapsulePixels();
    /// A picture under the content folders as a sprite with `border`; null when it is missing.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path, UiEdges border = {});

private:
    static std::shared_ptr<Sprite> AtlasCell(TouchGlyph glyph);

    static inline std::array<std::shared_ptr<Sprite>, TouchGlyphCount> s_sprites{};
    static inline UiImageData s_atlas{};
    static inline bool s_attemptedLoad = false;
};
