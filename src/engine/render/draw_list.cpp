#include "engine/render/draw_list.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/property_block.h"

namespace {
/// A box around every copy of a mesh: each copy's middle, widened by the mesh's reach times its scale.
Bounds InstancesBounds(const Bounds& mesh, std::span<const Mat4> worlds) {
    Bounds all;
    if (mesh.IsEmpty()) return all;
    const float reach = glm::length(mesh.Center()) + glm::length(mesh.Extents());
    for (const Mat4& world : worlds) {
        const float scale =
            std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
        all.Encapsulate(Bounds::FromCenterExtents(Vec3(world[3]), Vec3(reach * scale)));
    }
    return all;
}

/// Metres from `eye` to the corner of `box` farthest from it.
float FarthestCorner(const Vec3& eye, const Bounds& box) {
    return glm::length(glm::max(glm::abs(eye - box.min), glm::abs(eye - box.max)));
}

/// Appends to `picked` the indices of the instances of a group whose balls meet `view`.
void Pick(const Bounds& mesh, std::span<const InstanceData> instances, const Frustum& view,
          std::vector<uint32_t>& picked) {
    const float reach = glm::length(mesh.Center()) + glm::length(mesh.Extents());
    for (size_t i = 0; i < instances.size(); ++i) {
        const Mat4& world = instances[i].world;
        const float scale =
            std::max({glm::dot(Vec3(world[0]), Vec3(world[0])), glm::dot(Vec3(world[1]), Vec3(world[1])),
                      glm::dot(Vec3(world[2]), Vec3(world[2]))});
        if (view.IntersectsSphere(Vec3(world[3]), reach * std::sqrt(scale))) picked.push_back(static_cast<uint32_t>(i));
    }
}
}  // namespace

void DrawList::Clear() {
    _items.clear(), _instances.clear(), _groups.clear();
    _room = ZoneVisibility::NoRoom;
    _visibility = nullptr;
}

void DrawList::Add(const DrawItem& item) {
    if (!item.mesh || !item.material || item.subMesh < 0 || item.subMesh >= item.mesh->SubMeshCount()) return;
    _items.push_back(item);
    _items.back().room = _room;
}

void DrawList::AddInstanced(const Mesh* mesh, int subMesh, const Material* material, std::span<const Mat4> worlds,
                            std::span<const Vec4> data, bool castShadows, bool isStatic) {
    if (!mesh || !material || worlds.empty() || subMesh < 0 || subMesh >= mesh->SubMeshCount()) return;
    _groups.push_back({mesh, subMesh, material, _instances.size(), worlds.size(), castShadows, isStatic, _room,
                       InstancesBounds(mesh->SubMeshBounds(subMesh), worlds)});
    for (size_t i = 0; i < worlds.size(); ++i) _instances.push_back({worlds[i], i < data.size() ? data[i] : Vec4(1)});
}

uint64_t DrawList::CasterHash(DrawPass pass) const {
    const bool wantStatic = pass == DrawPass::StaticShadows;
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const uint8_t*>(data)[i]) * 1099511628211ull;
    };
    for (const DrawItem& item : _items) {
        if (item.isStatic != wantStatic || !item.castShadows) continue;
        const uint64_t id = item.mesh->Id();
        const uint32_t version = item.mesh->Version();
        mix(&id, sizeof id), mix(&version, sizeof version), mix(&item.subMesh, sizeof item.subMesh);
        mix(&item.world, sizeof item.world);
    }
    for (const Group& group : _groups) {
        if (group.isStatic != wantStatic || !group.castShadows) continue;
        const uint64_t id = group.mesh->Id();
        const uint32_t version = group.mesh->Version();
        mix(&id, sizeof id), mix(&version, sizeof version), mix(&group.subMesh, sizeof group.subMesh);
        mix(&_instances[group.first], sizeof(InstanceData) * group.count);
    }
    return hash;
}

bool DrawList::Wanted(DrawPass pass, const Material* material, bool castShadows, bool isStatic) const {
    if (pass == DrawPass::View) return true;
    if (!castShadows || material->IsTransparent() || !material->GetShader()->State().castsShadows) return false;
    return isStatic == (pass == DrawPass::StaticShadows);
}

bool DrawList::Reaches(const LightData& lamp, const Bounds& box) {
    if (lamp.type == LightType::Directional || box.IsEmpty()) return true;
    // A hair wider than the shader's own edges, where a lamp's light has already faded to nothing, so that
    // rounding never leaves out a pixel that it lights.
    const auto widened = [](float metres) { return metres * 1.001f + 0.001f; };
    const Vec3 apart = glm::clamp(lamp.position, box.min, box.max) - lamp.position;
    // The shader's reach is never under a centimetre (the renderer clamps 1 / range² there).
    const float range = widened(std::max(lamp.range, 0.01f));
    if (glm::dot(apart, apart) >= range * range) return false;
    const float length = glm::length(lamp.direction);
    if (lamp.type != LightType::Spot || lamp.spotAngle >= 180 || length < 1e-6f) return true;
    // In the plane through the cone's axis and the box's middle, the cone's side bounds a half-plane that
    // holds the whole cone; the box's ball is out of the light when its middle lies farther beyond it than
    // the ball's radius.
    const float half = lamp.spotAngle * 0.5f * Math::DegToRad;
    const Vec3 axis = lamp.direction / length;
    const Vec3 middle = box.Center() - lamp.position;
    const float along = glm::dot(middle, axis);
    const float across = glm::length(middle - axis * along);
    return across * std::cos(half) - along * std::sin(half) <= widened(glm::length(box.Extents()));
}

uint32_t DrawList::Lamps(std::span<const LightData> lamps, int room, const Bounds& bounds) {
    if (lamps.empty()) return 0;
    // A lamp lights its own room: without shadows of its own, one beyond a wall would light the wall's far
    // side as if the wall were not there.
    const auto anywhere = [](int r) { return r == ZoneVisibility::NoRoom || r == ZoneVisibility::EveryRoom; };
    uint32_t mask = 0;
    for (size_t i = 0; i < std::min<size_t>(lamps.size(), 32); ++i) {
        const int own = lamps[i].room;
        const bool inRoom = anywhere(own) || anywhere(room) || own == room;
        if (inRoom && Reaches(lamps[i], bounds)) mask |= 1u << i;
    }
    return mask;
}

bool DrawList::Entry::Alike(const Entry& other) const {
    if (Key() != other.Key()) return false;
    return block == other.block || (block && other.block && block->SameAs(*other.block));
}

void DrawList::Build(DrawPass pass, const Vec3& eye, const Frustum& frustum, ViewDraws& out,
                     std::span<const LightData> lamps, std::span<const float> breaks) const {
    out.Clear();
    std::vector<Entry>& entries = _entries;
    entries.clear();
    // Shadow casters all draw with one program, so only the mesh tells them apart.
    const bool shadows = pass != DrawPass::View;
    const auto entry = [&](const Mesh* mesh, int subMesh, const Material* material, const PropertyBlock* block,
                           float distance, const DrawItem* item, const Group* group, int room, const Bounds& bounds) {
        const int queue = shadows ? 0 : material->RenderQueue();
        const PropertyBlock* kept = shadows ? nullptr : block;
        entries.push_back({queue, shadows ? 0 : material->GetShader()->Id(), shadows ? 0 : material->Id(), mesh->Id(),
                           subMesh, kept, kept ? kept->ContentHash() : 0, shadows ? 0 : Lamps(lamps, room, bounds),
                           distance, item, group});
    };
    // The view culls by the rooms it sees into; shadows fall from every room, so they cull by volume alone.
    const ZoneVisibility* rooms = pass == DrawPass::View ? _visibility : nullptr;
    const auto seen = [&](int room, const Bounds& bounds) {
        return rooms ? rooms->MaySee(room, bounds, frustum) : frustum.Intersects(bounds);
    };
    // What is in no room is in the room that holds its middle: found once, for culling and for its lamps.
    const auto roomOf = [&](int room, const Bounds& bounds) {
        return rooms && room == ZoneVisibility::NoRoom && !bounds.IsEmpty() ? rooms->RoomAt(bounds.Center()) : room;
    };
    for (const DrawItem& item : _items) {
        if (!Wanted(pass, item.material, item.castShadows, item.isStatic)) continue;
        const Bounds bounds = item.mesh->SubMeshBounds(item.subMesh).Transformed(item.world);
        const int room = roomOf(item.room, bounds);
        if (!seen(room, bounds)) continue;
        // Opaque things go by how far they reach, so that what stands in a room is drawn before the room's
        // floor, walls and ceiling around it (the depth test then spares their hidden pixels); transparent
        // ones by their middle.
        const bool transparent = !shadows && item.material->RenderQueue() >= RenderQueue::Transparent;
        const float distance = transparent ? glm::distance(eye, bounds.Center()) : FarthestCorner(eye, bounds);
        entry(item.mesh, item.subMesh, item.material, item.block, distance, &item, nullptr, room, bounds);
    }
    // A crowd seen only through an opening keeps the instances that line up with it: from indoors, most of
    // a heap beyond a window is out of its sight.
    std::vector<uint32_t>& picked = _picked;
    picked.clear();
    for (const Group& group : _groups) {
        if (!Wanted(pass, group.material, group.castShadows, group.isStatic)) continue;
        const int room = roomOf(group.room, group.bounds);
        if (!group.bounds.IsEmpty() && !seen(room, group.bounds)) continue;
        const Frustum* narrowed = rooms && !group.bounds.IsEmpty() ? rooms->Narrowed(room, group.bounds) : nullptr;
        const size_t from = picked.size();
        if (narrowed) {
            Pick(group.mesh->SubMeshBounds(group.subMesh), {_instances.data() + group.first, group.count}, *narrowed,
                 picked);
            if (picked.size() == from) continue;
        }
        const Vec3 first = Vec3(_instances[group.first + (narrowed ? picked[from] : 0)].world[3]);
        entry(group.mesh, group.subMesh, group.material, nullptr, glm::distance(eye, first), nullptr, &group, room,
              group.bounds);
        entries.back().picked = from, entries.back().pickedCount = picked.size() - from;
    }
    Order(pass, entries, picked, breaks, out);
}

void DrawList::Order(DrawPass pass, std::vector<Entry>& entries, std::span<const uint32_t> picked,
                     std::span<const float> breaks, ViewDraws& out) const {
    const auto transparent = [&](const Entry& e) {
        return pass == DrawPass::View && e.queue >= RenderQueue::Transparent;
    };
    // Opaque: alike things together, nearest first within them; transparent: farthest first.
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (transparent(a) != transparent(b)) return transparent(b);
        if (transparent(a)) return a.queue != b.queue ? a.queue < b.queue : a.distance > b.distance;
        return a.Key() != b.Key() ? a.Key() < b.Key() : a.distance < b.distance;
    });
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // Alike neighbours share a draw; a group's instances stay together and in their order.
        const bool merges = i > 0 && !out.batches.empty() && entries[i - 1].Alike(e) &&
                            transparent(e) == transparent(entries[i - 1]) &&
                            !(transparent(e) && std::any_of(breaks.begin(), breaks.end(), [&](float at) {
                                  return e.distance <= at && at < entries[i - 1].distance;
                              }));
        if (!merges) {
            const DrawItem* item = e.item;
            const Mesh* mesh = item ? item->mesh : e.group->mesh;
            const Material* material = item ? item->material : e.group->material;
            out.batches.push_back({mesh, e.subMesh, material, e.block, static_cast<uint32_t>(out.instances.size()), 0,
                                   e.distance, e.lamps});
        }
        DrawBatch& batch = out.batches.back();
        if (e.item) {
            out.instances.push_back({e.item->world, e.item->data});
            ++batch.instanceCount;
        } else if (e.pickedCount > 0) {
            for (const uint32_t index : picked.subspan(e.picked, e.pickedCount))
                out.instances.push_back(_instances[e.group->first + index]);
            batch.instanceCount += static_cast<uint32_t>(e.pickedCount);
        } else {
            out.instances.insert(out.instances.end(), _instances.begin() + static_cast<std::ptrdiff_t>(e.group->first),
                                 _instances.begin() + static_cast<std::ptrdiff_t>(e.group->first + e.group->count));
            batch.instanceCount += static_cast<uint32_t>(e.group->count);
        }
    }
    // Batches of the opaque part go nearest first; a batch counts as near as its nearest instance.
    const auto split = std::find_if(out.batches.begin(), out.batches.end(), [&](const DrawBatch& b) {
        return pass == DrawPass::View && b.material->IsTransparent();
    });
    // Batches were made in order of their first instance, so ties keep that order without a stable sort's
    // buffer.
    std::sort(out.batches.begin(), split, [](const DrawBatch& a, const DrawBatch& b) {
        const int qa = a.material->RenderQueue(), qb = b.material->RenderQueue();
        return std::tie(qa, a.distance, a.firstInstance) < std::tie(qb, b.distance, b.firstInstance);
    });
    out.firstTransparent = static_cast<size_t>(split - out.batches.begin());
}
