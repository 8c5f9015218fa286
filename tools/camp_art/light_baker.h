// Bakes what does not move into vertex colours: ambient occlusion from rays against the whole place,
// the pools and shadows of its lamps, and the warm or cold tint of the air it stands in.
#pragma once

#include "mesh_builder.h"

#include <memory>
#include <vector>

/// A lamp as the bake sees it: a pool of `color` light fading to nothing at `range` metres.
struct BakedLamp {
    Vec3 position{};
    Vec3 color{1};
    float range = 4;
};

struct BakeSettings {
    float reach = 1.2f;  ///< Metres that occluders count within.
    int rays = 24;
    float occlusionStrength = 0.85f;
    Vec3 air{1};         ///< Tint of the place's light on everything in it.
    float unlit = 0.7f;  ///< Brightness far from every lamp.
    /// Brightness where the lamps shine most. Above 1 a lamp's pool lifts a surface above its own colour
    /// and tints it with the lamp's, so that lamplight warms what it falls on instead of only sparing it.
    float brightest = 1.45f;
    float groundShade = 0;  ///< Extra darkening of surfaces near the ground (0 to 1), under 1 m.
    /// Out of doors, the light that the snow throws back on what the moon leaves to the faint ambient: walls,
    /// the sides of troughs and logs, the undersides of eaves that turn from it. Brightness added to the
    /// unlit level of a face as it turns from up and from `moon` (none) to level and away or into a shadow
    /// of the moon (all), less where a lamp's pool lights it already.
    float fill = 0;
    Vec3 moon{0, 1, 0};  ///< Unit direction towards the moon, as the scene's own stands.
    std::vector<BakedLamp> lamps;
};

/// The triangles of a place, in a tree of boxes for casting rays.
class Occluders {
public:
    explicit Occluders(const std::vector<const MeshBuilder*>& meshes);
    ~Occluders();
    /// Which sides of a triangle a ray counts: a ray that starts inside a solid leaves it through the backs
    /// of its faces.
    enum class Sides { Both, Front, Back };
    /// Whether a ray from `origin` along unit `direction` meets a triangle within `reach` metres.
    bool Hits(const Vec3& origin, const Vec3& direction, float reach, Sides sides = Sides::Both) const;

private:
    struct Tree;
    std::unique_ptr<Tree> _tree;
};

/// Multiplies the colour of every vertex of `targets` by its baked light, which may be above 1 in a lamp's pool.
void BakeLight(const std::vector<MeshBuilder*>& targets, const Occluders& occluders, const BakeSettings& settings);
