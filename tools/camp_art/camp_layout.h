// Where the places of the camp stand, in world metres. The scene files under content/scenes/camp/
// place their objects on the same figures.
#pragma once

#include "place.h"
#include "shared/mound_shape.h"

namespace CampLayout {
inline constexpr float WallThickness = 0.16f;
/// Office: x -2.5 to 2.5, z 2 to 6; the desk against the back wall, the doorway to the hall in its east wall.
inline constexpr float OfficeHeight = 2.6f;
/// Hall: x 2.5 to 12.5, z -2 to 6; the yard shutter in its back wall, the booth and the hatch in its front.
inline constexpr float HallHeight = 3.4f;
inline constexpr Opening OfficeDoor{1.0f, 2.1f, 0, 2.0f};   ///< Along the office's east wall from z = 2: z 3 to 4.1.
inline constexpr Opening YardShutter{6.9f, 8.9f, 0, 2.4f};  ///< Along the hall's back wall from x = 12.5: x 5.6 to 3.6.
inline constexpr Opening ChannelHole{2.2f, 2.8f, 0, 0.45f};  ///< The channel's way in, beside the shutter.
inline constexpr Opening BoothShutter{3.3f, 5.3f, 0,
                                      2.2f};          ///< Along the hall's front wall from x = 2.5: x 5.8 to 7.8.
inline constexpr Opening Hatch{7.1f, 7.9f, 0, 0.6f};  ///< The delivery hatch at the channel's end.
inline constexpr float ChannelX = 10.0f;
/// The mound's figures live with its shape, which the pile baker shares.
inline constexpr Vec2 MoundCenter = MoundShape::Center;
inline constexpr float MoundRadius = MoundShape::Radius, MoundHeight = MoundShape::Peak;
/// The yard's fence: x -7 to 27, z 6 to 36.
inline constexpr Vec2 YardLow{-7, 6}, YardHigh{27, 36};

void Office(Place& place);
void Hall(Place& place);
void Booth(Place& place);
void Yard(Place& place);
/// The snow of the yard and the hills beyond the fence, walked on and collided with.
void YardGround(MeshBuilder& mesh);
/// The mound under the pile, about 12 m across and taller than the player, with its slope under 45°.
void Mound(MeshBuilder& mesh);
/// The height of the mound above the ground at (x, z).
float MoundHeightAt(float x, float z);
}  // namespace CampLayout
