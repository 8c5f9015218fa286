// Geometry in the computer's memory, with the sub-meshes that pick a material each, and blend shapes.
#pragma once

#include "engine/core/bounds.h"

#include <string>
#include <vector>

/// A shape that a mesh can be morphed towards: the full offsets of every vertex at weight 1.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positionDeltas;
    std::vector<Vec3> normalDeltas;  ///< Empty, or one a vertex.
};

/// Vertices with positions and optional normals, two texture channels, colours and tangents, and one
/// triangle list a sub-mesh. Every change raises `Version`, so the renderer uploads it again; a mesh
/// rebuilt often is marked dynamic so that the device keeps it where rewriting is cheap.
class Mesh {
public:
    explicit Mesh(std::string name = {});
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    uint64_t Id() const { return _id; }
    uint32_t Version() const { return _version; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool IsDynamic() const { return _dynamic; }
    void MarkDynamic() { _dynamic = true; }

    /// Removes every vertex, sub-mesh and blend shape.
    void Clear();
    void SetPositions(std::vector<Vec3> positions);
    void SetNormals(std::vector<Vec3> normals);
    void SetUv0(std::vector<Vec2> uvs);
    /// The second texture channel: lightmap coordinates in xy, or whatever a shader reads from it.
    void SetUv1(std::vector<Vec4> uvs);
    /// Vertex colours (baked light and ambient occlusion live here), in the texture's colour space.
    void SetColors(std::vector<Vec4> colors);
    void SetTangents(std::vector<Vec4> tangents);

    const std::vector<Vec3>& Positions() const { return _positions; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    const std::vector<Vec2>& Uv0() const { return _uv0; }
    const std::vector<Vec4>& Uv1() const { return _uv1; }
    const std::vector<Vec4>& Colors() const { return _colors; }
    const std::vector<Vec4>& Tangents() const { return _tangents; }
    size_t VertexCount() const { return _positions.size(); }

    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    void SetSubMeshCount(int count);
    /// Sets one sub-mesh's triangles (three indices each), adding sub-meshes up to it when needed.
    void SetTriangles(int subMesh, std::vector<uint32_t> indices);
    const std::vector<uint32_t>& Triangles(int subMesh) const { return _subMeshes.at(static_cast<size_t>(subMesh)); }
    size_t IndexCount() const;
    /// A sub-mesh's number of indices, which outlives the indices themselves once the device holds them.
    size_t IndexCount(int subMesh) const { return _indexCounts.at(static_cast<size_t>(subMesh)); }
    /// Where a sub-mesh's indices start in the concatenation of all sub-meshes, in sub-mesh order.
    size_t FirstIndex(int subMesh) const;

    /// For a mesh that only the device reads once it is made (a surface rebuilt and drawn, never read
    /// back): the vertices and indices are let go as soon as they are uploaded. The counts and the bounds
    /// stay; the next change brings the data back until the next upload.
    void SetReleasedAfterUpload(bool released) { _releasedAfterUpload = released; }
    /// Called by the device's side once it holds this version: frees the data if the mesh asks for it.
    void Uploaded();
    /// Bytes of vertex and index data held in the computer's memory.
    size_t HeldBytes() const;

    const Bounds& GetBounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }
    void RecalculateBounds();
    /// Boxes each sub-mesh by the corners its triangles use, so that the parts of a large mesh are culled
    /// apart. Any later change forgets them.
    void RecalculateSubMeshBounds();
    /// A sub-mesh's own box while one is known, else the whole mesh's.
    const Bounds& SubMeshBounds(int subMesh) const;
    /// Smooth normals from the triangles of every sub-mesh, weighted by face area.
    void RecalculateNormals();

    void AddBlendShape(BlendShape shape);
    const std::vector<BlendShape>& BlendShapes() const { return _blendShapes; }

private:
    void Touch() { ++_version, _subMeshBounds.clear(); }

    uint64_t _id;
    uint32_t _version = 1;
    std::string _name;
    bool _dynamic = false;
    std::vector<Vec3> _positions, _normals;
    std::vector<Vec2> _uv0;
    std::vector<Vec4> _uv1, _colors, _tangents;
    std::vector<std::vector<uint32_t>> _subMeshes;
    std::vector<size_t> _indexCounts;  ///< One a sub-mesh.
    bool _releasedAfterUpload = false;
    std::vector<BlendShape> _blendShapes;
    Bounds _bounds;
    std::vector<Bounds> _subMeshBounds;  ///< One a sub-mesh, or none.
};
