// What a frame asks to draw, and how a view orders and batches it.
#pragma once

#include "engine/render/frustum.h"
#include "engine/render/light_data.h"
#include "engine/render/render_device.h"
#include "engine/render/zone_visibility.h"

#include <span>
#include <tuple>
#include <vector>

class Material;
class Mesh;
class PropertyBlock;

/// One sub-mesh of one object. The pointers must stay valid until the frame is drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Mat4 world{1};
    const PropertyBlock* block = nullptr;  ///< Overrides for this object alone, or null.
    Vec4 data{1};                          ///< The instance vector shaders read as i_Data.
    bool castShadows = true;
    bool isStatic = false;              ///< Never moves: casts into the shadow map that is drawn once and kept.
    int room = ZoneVisibility::NoRoom;  ///< Set by the list: the room of `SetRoom` when it was added.
};

/// Where the draws of a list go.
enum class DrawPass { View, StaticShadows, DynamicShadows };

/// One device draw: a run of instances that share mesh, sub-mesh, material and block (the block of the
/// first, when the others' hold the same overrides).
struct DrawBatch {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const PropertyBlock* block = nullptr;
    uint32_t firstInstance = 0, instanceCount = 0;
    /// Metres from the eye to the nearest instance: to the farthest corner of an opaque thing's box, to the
    /// middle of a transparent one (which is then the farthest instance).
    float distance = 0;
    uint32_t lamps = 0;  ///< Bit i: the view's lamp i may light it (see `DrawList::Build`).
};

/// A view's share of a list, in drawing order: opaque batches front to back by how far they reach, then
/// transparent ones back to front, with the instance data they index.
struct ViewDraws {
    std::vector<InstanceData> instances;
    std::vector<DrawBatch> batches;
    size_t firstTransparent = 0;
    void Clear() { instances.clear(), batches.clear(), firstTransparent = 0; }
};

class DrawList {
public:
    /// Empties the list; what is added next is in no room.
    void Clear();
    /// The room of what is added next (`ZoneVisibility::NoRoom`: the room that holds its middle).
    void SetRoom(int room) { _room = room; }  ///< Or `ZoneVisibility::EveryRoom`.
    /// The rooms that the view pass culls by, or null to cull by the view's volume alone. It must stay
    /// valid until the list is built.
    void SetVisibility(const ZoneVisibility* visibility) { _visibility = visibility; }
    void Add(const DrawItem& item);
    /// Many copies of one mesh that the caller has already culled, e.g. the cells of a pile that the camera
    /// sees; they are drawn together in the order given.
    void AddInstanced(const Mesh* mesh, int subMesh, const Material* material, std::span<const Mat4> worlds,
                      std::span<const Vec4> data = {}, bool castShadows = false, bool isStatic = false);
    size_t ItemCount() const { return _items.size(); }
    size_t InstancedCount() const { return _instances.size(); }
    const std::vector<DrawItem>& Items() const { return _items; }

    /// A fingerprint of the shadow casters of a pass (static or dynamic): meshes, their versions and
    /// places. When it changes, that part of the shadow map is drawn again.
    uint64_t CasterHash(DrawPass pass) const;

    /// Culls the items against `frustum` and orders and batches what is left for `pass`, seen from `eye`.
    /// `lamps` (at most 32) are the point and spot lights of the view: each batch of the view pass is
    /// marked with those that reach its box and stand in its room or in none, and only alike things
    /// with the same lamps share a batch. Alike transparent things on either side of one of `breaks`
    /// (metres from the eye) do not share a batch either, so that something drawn between the batches at
    /// that distance falls between them.
    void Build(DrawPass pass, const Vec3& eye, const Frustum& frustum, ViewDraws& out,
               std::span<const LightData> lamps = {}, std::span<const float> breaks = {}) const;
    /// Whether a lamp's light can fall on anything in `box`: within its range and, for a spot, its cone.
    static bool Reaches(const LightData& lamp, const Bounds& box);

private:
    struct Group {
        const Mesh* mesh;
        int subMesh;
        const Material* material;
        size_t first, count;
        bool castShadows, isStatic;
        int room;
        Bounds bounds;  ///< Around every instance; empty when the mesh has no bounds.
    };
    /// An item or a group that survived culling, with what orders it.
    struct Entry {
        int queue;
        uint64_t shader, material, mesh;
        int subMesh;
        const PropertyBlock* block;
        uint64_t blockHash;  ///< Of the block's overrides: objects whose blocks hold the same share a draw.
        uint32_t lamps;
        float distance;
        const DrawItem* item;  ///< Null for a group.
        const Group* group;
        /// A group seen through an opening: where its instances that line up with it begin among the picked
        /// ones, and how many; no count draws them all.
        size_t picked = 0, pickedCount = 0;

        auto Key() const { return std::tie(queue, shader, material, mesh, subMesh, blockHash, lamps); }
        /// Alike: the same key and blocks that hold the same overrides.
        bool Alike(const Entry& other) const;
    };
    bool Wanted(DrawPass pass, const Material* material, bool castShadows, bool isStatic) const;
    void Order(DrawPass pass, std::vector<Entry>& entries, std::span<const uint32_t> picked,
               std::span<const float> breaks, ViewDraws& out) const;
    /// The mask of `lamps` that may light `bounds` in `room` (already the room that holds its middle when
    /// the thing was added in none).
    static uint32_t Lamps(std::span<const LightData> lamps, int room, const Bounds& bounds);

    std::vector<DrawItem> _items;
    std::vector<InstanceData> _instances;
    std::vector<Group> _groups;
    int _room = ZoneVisibility::NoRoom;
    const ZoneVisibility* _visibility = nullptr;
    /// Scratch of `Build`, kept from pass to pass so that a steady frame allocates nothing for it.
    mutable std::vector<Entry> _entries;
    mutable std::vector<uint32_t> _picked;  ///< The instances of groups seen through openings.
};
