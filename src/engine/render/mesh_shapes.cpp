#include "engine/render/mesh_shapes.h"

namespace MeshShapes {
namespace {
struct Builder {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;

    /// A convex polygon with outward normal `outward`, its points in any order.
    void Face(std::vector<Vec3> points, const Vec3& outward) {
        Vec3 center(0);
        for (const Vec3& p : points) center += p;
        center /= static_cast<float>(points.size());
        const Vec3 tangent = glm::normalize(points[0] - center), bitangent = glm::cross(outward, tangent);
        const auto angle = [&](const Vec3& p) {
            return std::atan2(glm::dot(p - center, bitangent), glm::dot(p - center, tangent));
        };
        std::sort(points.begin(), points.end(), [&](const Vec3& a, const Vec3& b) { return angle(a) > angle(b); });
        const auto base = static_cast<uint32_t>(positions.size());
        const Vec3 u = std::fabs(outward.y) > 0.7f ? Math::Right : glm::normalize(glm::cross(Math::Up, outward));
        const Vec3 v = glm::cross(outward, u);
        for (const Vec3& p : points)
            positions.push_back(p), normals.push_back(outward), uvs.emplace_back(glm::dot(p, u), glm::dot(p, v));
        for (uint32_t i = 1; i + 1 < points.size(); ++i) {
            const Vec3 face = glm::cross(points[i] - points[0], points[i + 1] - points[0]);
            if (glm::dot(face, outward) >= 0)
                indices.insert(indices.end(), {base, base + i, base + i + 1});
            else
                indices.insert(indices.end(), {base, base + i + 1, base + i});
        }
    }

    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetPositions(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUv0(std::move(uvs));
        mesh->SetTriangles(0, std::move(indices));
        mesh->RecalculateBounds();
        return mesh;
    }
};
}  // namespace

std::shared_ptr<Mesh> Quad() {
    Builder builder;
    builder.Face({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}, {0, 0, -1});
    builder.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The fan sorted the corners; give each corner its own uv again.
    for (size_t i = 0; i < builder.positions.size(); ++i)
        builder.uvs[i] = Vec2(builder.positions[i].x + 0.5f, builder.positions[i].y + 0.5f);
    return builder.Finish("Quad");
}

std::shared_ptr<Mesh> BevelledBox(const Vec3& size, float bevel) {
    const Vec3 outer = size * 0.5f;
    const Vec3 inner = glm::max(outer - Vec3(bevel), Vec3(0));
    Builder builder;
    // One face per direction of the 26 around a cube: six sides, twelve edges, eight corners. Each
    // face's points take the outer reach along its own axes and the inner one along the rest, with
    // one axis of an edge or corner face pulled in to make its slanted facet.
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z) {
                const IVec3 d(x, y, z);
                const int axes = std::abs(x) + std::abs(y) + std::abs(z);
                if (axes == 0) continue;
                std::vector<Vec3> points;
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 s(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                    for (int pulled = 0; pulled < 3; ++pulled) {
                        Vec3 p;
                        bool fits = true;
                        for (int a = 0; a < 3; ++a) {
                            if (d[a] != 0 && s[a] != static_cast<float>(d[a])) fits = false;
                            const bool reaches = d[a] != 0 && (axes == 1 || a == pulled);
                            p[a] = s[a] * (reaches ? outer[a] : inner[a]);
                        }
                        if (!fits || (axes > 1 && d[pulled] == 0)) continue;
                        if (std::find(points.begin(), points.end(), p) == points.end()) points.push_back(p);
                    }
                }
                if (points.size() >= 3) builder.Face(points, glm::normalize(Vec3(d)));
            }
    return builder.Finish("Bevelled box");
}
}  // namespace MeshShapes
