/*
 * Holds vertex streams and triangle lists, and raises a version on each change so that
 * GpuResources knows to upload again. The index counts are kept apart from the indices, so that
 * draws can still find their ranges after Uploaded has freed the data. Sub-mesh boxes are dropped
 * by each change, so they are computed last.
 */
#include "engine/render/mesh.h"

#include "engine/render/resource_ids.h"

Mesh::Mesh(std::string name) : _id(ResourceIds::Next()), _name(std::move(name)) {}

// The copy takes a new id, because the device's objects are found by id and two meshes must not
// share one.
Mesh::Mesh(const Mesh& other)
    : _id(ResourceIds::Next()),
      _name(other._name),
      _dynamic(other._dynamic),
      _positions(other._positions),
      _normals(other._normals),
      _uv0(other._uv0),
      _uv1(other._uv1),
      _colors(other._colors),
      _tangents(other._tangents),
      _subMeshes(other._subMeshes),
      _indexCounts(other._indexCounts),
      _blendShapes(other._blendShapes),
      _bounds(other._bounds),
      _subMeshBounds(other._subMeshBounds) {}

// Only notes the id; the device's buffers are freed later, in GpuResources::ReleaseGone.
Mesh::~Mesh() { ResourceIds::NoteReleased(_id); }

void Mesh::Clear() {
    _positions.clear(), _normals.clear(), _uv0.clear(), _uv1.clear(), _colors.clear(), _tangents.clear();
    _subMeshes.clear(), _indexCounts.clear(), _blendShapes.clear();
    _bounds = {};
    Touch();
}

void Mesh::SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions), Touch(); }
void Mesh::SetNormals(std::vector<Vec3> normals) { _normals = std::move(normals), Touch(); }
void Mesh::SetUv0(std::vector<Vec2> uvs) { _uv0 = std::move(uvs), Touch(); }
void Mesh::SetUv1(std::vector<Vec4> uvs) { _uv1 = std::move(uvs), Touch(); }
void Mesh::SetColors(std::vector<Vec4> colors) { _colors = std::move(colors), Touch(); }
void Mesh::SetTangents(std::vector<Vec4> tangents) { _tangents = std::move(tangents), Touch(); }

void Mesh::SetSubMeshCount(int count) {
    _subMeshes.resize(static_cast<size_t>(count));
    // Both lists must keep the same length, as they are indexed together.
    _indexCounts.resize(static_cast<size_t>(count));
    Touch();
}

void Mesh::SetTriangles(int subMesh, std::vector<uint32_t> indices) {
    // Setting sub-mesh 2 of an empty mesh makes three, with 0 and 1 left empty.
    if (subMesh >= SubMeshCount()) SetSubMeshCount(subMesh + 1);
    // The count is taken before the move empties the list.
    _indexCounts[static_cast<size_t>(subMesh)] = indices.size();
    _subMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
    Touch();
}

size_t Mesh::IndexCount() const { return FirstIndex(SubMeshCount()); }

size_t Mesh::FirstIndex(int subMesh) const {
    size_t first = 0;
    // With counts of 6, 3 and 12, sub-mesh 2 starts at 9, and IndexCount, which asks for one past
    // the last, gets 21.
    for (int i = 0; i < subMesh && i < SubMeshCount(); ++i) first += _indexCounts[static_cast<size_t>(i)];
    return first;
}

void Mesh::Uploaded() {
    if (!_releasedAfterUpload) return;
    // Swapping with empty vectors gives the memory back; clearing would keep it.
    for (auto* stream : {&_positions, &_normals}) std::vector<Vec3>().swap(*stream);
    std::vector<Vec2>().swap(_uv0);
    for (auto* stream : {&_uv1, &_colors, &_tangents}) std::vector<Vec4>().swap(*stream);
    // The emptied lists stay in place, so SubMeshCount does not change. The version must not rise
    // here, or the empty data would be uploaded.
    for (auto& indices : _subMeshes) std::vector<uint32_t>().swap(indices);
}

size_t Mesh::HeldBytes() const {
    // Capacity is what the vectors really occupy, which can exceed their size. Blend shapes are
    // not counted.
    size_t bytes = (_positions.capacity() + _normals.capacity()) * sizeof(Vec3) + _uv0.capacity() * sizeof(Vec2) +
                   (_uv1.capacity() + _colors.capacity() + _tangents.capacity()) * sizeof(Vec4);
    for (const auto& indices : _subMeshes) bytes += indices.capacity() * sizeof(uint32_t);
    return bytes;
}

void Mesh::RecalculateBounds() {
    _bounds = {};
    // Counts every vertex, used by a triangle or not, and needs the positions still in memory.
    for (const Vec3& position : _positions) _bounds.Encapsulate(position);
}

void Mesh::RecalculateSubMeshBounds() {
    _subMeshBounds.assign(_subMeshes.size(), Bounds{});
    for (size_t s = 0; s < _subMeshes.size(); ++s)
        for (const uint32_t index : _subMeshes[s])
            if (index < _positions.size()) _subMeshBounds[s].Encapsulate(_positions[index]);
}

const Bounds& Mesh::SubMeshBounds(int subMesh) const {
    const auto slot = static_cast<size_t>(subMesh);
    return subMesh >= 0 && slot < _subMeshBounds.size() ? _subMeshBounds[slot] : _bounds;
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(_positions.size(), Vec3(0));
    for (const auto& triangles : _subMeshes) {
        // An incomplete triangle at the end is ignored: 7 indices give two triangles.
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            if (a >= _positions.size() || b >= _positions.size() || c >= _positions.size()) continue;
            // Clockwise front faces in a left-handed space: (b - a) x (c - a) points out of the front.
            const Vec3 face = glm::cross(_positions[b] - _positions[a], _positions[c] - _positions[a]);
            // The cross product is as long as twice the triangle's area, so adding it without
            // normalizing gives large faces more weight.
            normals[a] += face, normals[b] += face, normals[c] += face;
        }
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        // Vertices without a usable face would divide by zero, so they point up instead.
        normal = length > 0 ? normal / length : Vec3(0, 1, 0);
    }
    // This raises the version and drops the sub-mesh boxes, so RecalculateSubMeshBounds has to
    // come afterwards.
    SetNormals(std::move(normals));
}

void Mesh::AddBlendShape(BlendShape shape) { _blendShapes.push_back(std::move(shape)), Touch(); }
