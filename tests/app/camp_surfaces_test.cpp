// The faces of the camp, read from the models the game draws and placed where the scenes place them: no two
// faces that look the same way lie in one plane over each other, and no board, sheet or trim lies so near in
// front of another face that the depth buffer cannot tell the two apart from as far as the player sees them.
// Either would fight for the same depths and show as stripes that shift as the eye moves. And what the
// player looks at through the hatch and along the fence shows whole faces, not the sky under the hall nor
// the thin steps of lapped boards.
#include "engine/render/camera_view.h"
#include "engine/render/gltf_model_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <unordered_map>

namespace {
/// A mesh of a model file ("file.glb#Mesh") where its scene object stands.
struct Piece {
    const char* path;
    Vec3 position{0};
    float yaw = 0;  ///< Degrees about +y.
};

/// The pieces of a place, and the farthest the player sees them from, in metres. The camp's places stand
/// together, so that a face of one is seen to lie against the faces of the others; a piece held in hand
/// stands alone.
struct Place {
    const char* name;
    std::vector<Piece> pieces;
    float farthest;
    bool inCamp = true;
};

/// A triangle in world metres, facing along `normal`, with its bounds.
struct Face {
    std::array<Vec3, 3> corner;
    Vec3 normal, low, high;
    size_t part;  ///< Into the names of the mesh and material that it belongs to.
};

struct Faces {
    std::vector<Face> list;
    std::vector<std::string> parts;
    std::vector<bool> ours;  ///< For each part, whether it is of the place looked at.
};

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

const ModelAsset& Model(const std::string& file) {
    static std::map<std::string, std::shared_ptr<ModelAsset>> read;
    std::shared_ptr<ModelAsset>& model = read[file];
    if (!model)
        model = GltfModelReader::Read(std::filesystem::path(MARVOLK_GENERATED_DIR) / "models/camp" / file, file);
    return *model;
}

void Add(Faces& faces, const Piece& piece, bool ours) {
    const std::string path = piece.path;
    const size_t hash = path.find('#');
    const ModelAsset& model = Model(path.substr(0, hash));
    const int index = model.FindMesh(path.substr(hash + 1));
    ASSERT_GE(index, 0) << path;
    const Mesh& mesh = *model.meshes[static_cast<size_t>(index)];
    const Quat turn = Math::Euler(0, piece.yaw);
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
        faces.parts.push_back(path + " " +
                              model.materials[static_cast<size_t>(index)][static_cast<size_t>(sub)]->Name());
        faces.ours.push_back(ours);
        const std::vector<uint32_t>& list = mesh.Triangles(sub);
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            Face face{};
            for (size_t k = 0; k < 3; ++k) face.corner[k] = piece.position + turn * mesh.Positions()[list[i + k]];
            const Vec3 cross = glm::cross(face.corner[1] - face.corner[0], face.corner[2] - face.corner[0]);
            if (glm::length(cross) < 1e-9f) continue;
            face.normal = glm::normalize(cross);
            face.low = glm::min(face.corner[0], glm::min(face.corner[1], face.corner[2]));
            face.high = glm::max(face.corner[0], glm::max(face.corner[1], face.corner[2]));
            face.part = faces.parts.size() - 1;
            faces.list.push_back(face);
        }
    }
}

/// The patch of a face that another covers, seen along the first one's normal.
struct Patch {
    float area = 0, perimeter = 0;
    Vec3 centre{0};
};

Patch Covered(const Face& a, const Face& b) {
    const Vec3 u = glm::normalize(a.corner[1] - a.corner[0]), v = glm::cross(a.normal, u);
    const auto flat = [&](const Vec3& p) { return Vec2(glm::dot(p - a.corner[0], u), glm::dot(p - a.corner[0], v)); };
    std::vector<Vec2> patch{flat(b.corner[0]), flat(b.corner[1]), flat(b.corner[2])};
    const std::array<Vec2, 3> edge{flat(a.corner[0]), flat(a.corner[1]), flat(a.corner[2])};
    const float turning = Cross(edge[1] - edge[0], edge[2] - edge[0]) > 0 ? 1.0f : -1.0f;
    for (size_t e = 0; e < 3 && !patch.empty(); ++e) {
        const Vec2 from = edge[e], along = edge[(e + 1) % 3] - from;
        const auto inside = [&](const Vec2& p) { return turning * Cross(along, p - from); };
        std::vector<Vec2> kept;
        for (size_t i = 0; i < patch.size(); ++i) {
            const Vec2 p = patch[i], q = patch[(i + 1) % patch.size()];
            const float sp = inside(p), sq = inside(q);
            if (sp >= 0) kept.push_back(p);
            if ((sp >= 0) != (sq >= 0)) kept.push_back(p + (q - p) * (sp / (sp - sq)));
        }
        patch = std::move(kept);
    }
    Patch covered;
    Vec2 moment(0);
    for (size_t i = 0; i < patch.size(); ++i) {
        const Vec2 p = patch[i], q = patch[(i + 1) % patch.size()];
        covered.area += Cross(p, q) / 2, covered.perimeter += glm::length(q - p);
        moment += (p + q) * Cross(p, q) / 6.0f;
    }
    if (std::abs(covered.area) < 1e-12f) return {};
    const Vec2 centre = moment / covered.area;
    covered.area = std::abs(covered.area);
    covered.centre = a.corner[0] + u * centre.x + v * centre.y;
    return covered;
}

/// Where two parts fight: how many pairs of their faces, over how much, how far apart at most.
struct Fight {
    size_t count = 0;
    float area = 0, gap = 0;
    Vec3 at{0};
};

/// The faces of a place sorted into cubes of space, each face into every cube its bounds reach.
class FaceGrid {
public:
    FaceGrid(const Faces& faces, float gap) : _faces(faces), _gap(gap) {
        for (uint32_t i = 0; i < faces.list.size(); ++i) {
            const IVec3 low = CellOf(faces.list[i].low - gap), high = CellOf(faces.list[i].high + gap);
            for (int x = low.x; x <= high.x; ++x)
                for (int y = low.y; y <= high.y; ++y)
                    for (int z = low.z; z <= high.z; ++z) _cells[Key({x, y, z})].push_back(i);
        }
    }

    /// Pairs of faces that look the same way, lie within the gap of each other's plane and of which one
    /// covers a patch of the other wider than a millimetre, where no face turned the other way lies
    /// against that patch: two faces pressed into a third from behind, inside a wall, are never seen.
    /// A place fails on the parts whose fights add up to more than a square centimetre.
    std::map<std::pair<size_t, size_t>, Fight> Fights() const {
        std::map<std::pair<size_t, size_t>, Fight> fights;
        for (const auto& [cell, members] : _cells)
            for (size_t m = 0; m < members.size(); ++m)
                for (size_t n = m + 1; n < members.size(); ++n) {
                    const Face &a = _faces.list[members[m]], &b = _faces.list[members[n]];
                    if (glm::dot(a.normal, b.normal) < Parallel || Unseen(a)) continue;
                    // Each pair once: in the cube of the low corner of where their bounds meet.
                    const Vec3 meet = glm::max(a.low, b.low) - _gap;
                    if (glm::any(glm::greaterThan(meet, glm::min(a.high, b.high) + _gap)) || Key(CellOf(meet)) != cell)
                        continue;
                    float apart = 0;
                    for (const Vec3& p : b.corner)
                        apart = std::max(apart, std::abs(glm::dot(p - a.corner[0], a.normal)));
                    if (apart >= _gap) continue;
                    const Patch patch = Covered(a, b);
                    if (patch.area <= 0 || 2 * patch.area / patch.perimeter < Width || Buried(patch.centre, a.normal))
                        continue;
                    Fight& fight = fights[std::minmax(a.part, b.part)];
                    if (fight.count++ == 0) fight.at = patch.centre;
                    fight.area += patch.area, fight.gap = std::max(fight.gap, apart);
                }
        return fights;
    }

private:
    static constexpr float Cell = 0.5f, Parallel = 0.9998f, Width = 0.001f;

    static IVec3 CellOf(const Vec3& p) { return IVec3(glm::floor(p / Cell)); }
    static int64_t Key(const IVec3& c) {
        return (static_cast<int64_t>(c.x + (1 << 20)) << 42) | (static_cast<int64_t>(c.y + (1 << 20)) << 21) |
               static_cast<int64_t>(c.z + (1 << 20));
    }

    /// A face that looks down from the height of the floors, which no eye is ever under.
    static bool Unseen(const Face& face) { return face.normal.y < -0.5f && face.high.y < 0.01f; }

    /// Whether a face turned against `normal` lies within the gap of `point` and over it.
    bool Buried(const Vec3& point, const Vec3& normal) const {
        const auto cell = _cells.find(Key(CellOf(point)));
        if (cell == _cells.end()) return false;
        for (const uint32_t i : cell->second) {
            const Face& f = _faces.list[i];
            if (glm::dot(f.normal, normal) > -Parallel || std::abs(glm::dot(point - f.corner[0], f.normal)) >= _gap)
                continue;
            bool inside = true;
            for (size_t k = 0; k < 3 && inside; ++k) {
                const Vec3 edge = f.corner[(k + 1) % 3] - f.corner[k];
                inside = glm::dot(glm::cross(edge, point - f.corner[k]), f.normal) >= -1e-7f;
            }
            if (inside) return true;
        }
        return false;
    }

    const Faces& _faces;
    float _gap;
    std::unordered_map<int64_t, std::vector<uint32_t>> _cells;
};

/// The nearest two parallel faces may lie at `distance` from the eye and still be told apart: a few steps
/// of the 24-bit depth buffer there, at least a twentieth of a millimetre.
float DepthGap(float distance) {
    const float step = distance * distance / (CameraView{}.nearPlane * static_cast<float>(1 << 24));
    return std::max(0.00005f, 4 * step);
}

// The pieces that the scenes place stand where content/scenes/camp/ puts them.
const Place Places[] = {
    {"Office", {{"office.glb#Office"}, {"office.glb#Clipboard", {0, 0.7525f, 5.35f}}}, 7},
    {"Hall",
     {{"hall.glb#Hall"},
      {"hall.glb#HallWater"},
      {"hall.glb#HallStillWater"},
      {"hall.glb#RawBox", {5.9f, 0.9f, 3.05f}, 4},
      {"hall.glb#ShutterPanel", {6.8f, 0, -2.0f}}},
     14},
    {"Booth", {{"booth.glb#Booth"}}, 12},
    // The yard with the outsides of the buildings and the shutter onto it.
    {"Yard",
     {{"yard.glb#Yard"},
      {"yard.glb#YardGround"},
      {"yard.glb#Mound"},
      {"yard.glb#YardWater"},
      {"office.glb#OfficeOutside"},
      {"hall.glb#HallOutside"},
      {"booth.glb#BoothOutside"},
      {"hall.glb#ShutterPanel", {4.6f, 0, 6.0f}}},
     40},
    // Held under the eye, one at a time.
    {"KnifeRusty", {{"knives.glb#KnifeRusty"}}, 1, false},
    {"KnifeParing", {{"knives.glb#KnifeParing"}}, 1, false},
    {"Peeler", {{"knives.glb#Peeler"}}, 1, false},
    {"Bucket", {{"bucket.glb#Bucket"}}, 1, false},
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

class CampSurfacesTest : public ::testing::TestWithParam<Place> {};
}  // namespace

TEST_P(CampSurfacesTest, NoTwoFacesFightForTheSameDepths) {
    const Place& place = GetParam();
    Faces faces;
    for (const Place& other : Places) {
        const bool ours = std::string_view(other.name) == place.name;
        if (ours || (place.inCamp && other.inCamp))
            for (const Piece& piece : other.pieces) Add(faces, piece, ours);
    }
    ASSERT_FALSE(faces.list.empty());
    const float gap = DepthGap(place.farthest);
    for (const auto& [parts, fight] : FaceGrid(faces, gap).Fights())
        if ((faces.ours[parts.first] || faces.ours[parts.second]) && fight.area > 1e-4f)
            ADD_FAILURE() << faces.parts[parts.first] << " and " << faces.parts[parts.second] << " fight over "
                          << fight.area * 1e4f << " cm² in " << fight.count << " pairs, " << fight.gap * 1000
                          << " mm apart (" << gap * 1000 << " allowed), near " << fight.at.x << ", " << fight.at.y
                          << ", " << fight.at.z;
}

INSTANTIATE_TEST_SUITE_P(Camp, CampSurfacesTest, ::testing::ValuesIn(Places),
                         [](const auto& place) { return std::string(place.param.name); });

namespace {
/// The faces of every place of the camp where the scenes place them.
const Faces& CampFaces() {
    static const Faces faces = [] {
        Faces all;
        for (const Place& place : Places)
            if (place.inCamp)
                for (const Piece& piece : place.pieces) Add(all, piece, true);
        return all;
    }();
    return faces;
}

/// The nearest face that a ray from `from` along `direction` meets within `reach` metres, or null.
const Face* FirstHit(const Faces& faces, const Vec3& from, const Vec3& direction, float reach, float& distance) {
    const Face* nearest = nullptr;
    distance = reach;
    for (const Face& face : faces.list) {
        const Vec3 e1 = face.corner[1] - face.corner[0], e2 = face.corner[2] - face.corner[0];
        const Vec3 p = glm::cross(direction, e2);
        const float det = glm::dot(e1, p);
        if (std::abs(det) < 1e-12f) continue;
        const Vec3 t = from - face.corner[0], q = glm::cross(t, e1);
        const float u = glm::dot(t, p) / det, v = glm::dot(direction, q) / det, d = glm::dot(e2, q) / det;
        // A look along the edge between two triangles of one surface meets one of them.
        constexpr float Edge = 1e-5f;
        if (u < -Edge || v < -Edge || u + v > 1 + Edge || d <= 0 || d >= distance) continue;
        nearest = &face, distance = d;
    }
    return nearest;
}
}  // namespace

TEST(CampSightTest, ALookThroughTheHatchEndsInTheChuteBehindIt) {
    // Eyes where one stands to throw into the channel and to watch a potato go; looks aimed over the
    // opening of the hatch (x 9.6 to 10.4, up to 0.6 m, in the wall at z = -2), down to its foot. The chute
    // behind it ends 0.64 m beyond the wall: a look that goes further has found a way under the hall, to
    // the snow or the sky beyond.
    const Vec3 eyes[] = {{10.5f, 1.55f, 0.9f}, {9.2f, 1.6f, 2.2f}, {10.9f, 1.6f, 0.0f}, {9.4f, 1.0f, -0.8f}};
    // Only the faces between the eyes and the chute's end can stop such a look.
    Faces near;
    for (const Face& face : CampFaces().list)
        if (glm::all(glm::lessThan(face.low, Vec3(12, 3, 3))) &&
            glm::all(glm::greaterThan(face.high, Vec3(8, -3, -2.8f))))
            near.list.push_back(face);
    int through = 0;
    for (const Vec3& eye : eyes)
        for (float x = 9.62f; x < 10.4f; x += 0.02f)
            for (float y = 0.005f; y < 0.6f; y += 0.025f) {
                const Vec3 direction = glm::normalize(Vec3(x, y, -1.92f) - eye);
                float distance = 0;
                FirstHit(near, eye, direction, 60, distance);
                const Vec3 end = eye + direction * distance;
                if (end.z < -2.7f && through++ == 0)
                    ADD_FAILURE() << "a look from " << eye.x << ", " << eye.y << ", " << eye.z << " at " << x << ", "
                                  << y << " in the hatch goes on to " << end.x << ", " << end.y << ", " << end.z;
            }
    EXPECT_EQ(through, 0) << "looks through the hatch that pass the chute";
}

TEST(CampSightTest, TheFenceShowsTheYardOnlyTheFacesOfItsBoardsAndRails) {
    // Slantwise along each run from a couple of metres inside the yard, between the rails (0.45 and 1.8 m
    // up): whatever is met at the fence faces the yard square on. A board standing proud of the next shows
    // its end, a strip a few centimetres wide whose shading and shadow break into dashes from afar.
    struct Run {
        Vec3 eye;
        Vec3 along;    ///< Down the run, from the eye's end.
        Vec3 inward;   ///< Into the yard.
        float offset;  ///< Of the fence's face from the eye along -inward, metres.
    };
    const Run runs[] = {{{-4.5f, 1.6f, 9}, {0, 0, 1}, {1, 0, 0}, 2.5f},
                        {{-4, 1.6f, 33.5f}, {1, 0, 0}, {0, 0, -1}, 2.5f},
                        {{24.5f, 1.6f, 33}, {0, 0, -1}, {-1, 0, 0}, 2.5f}};
    int ends = 0;
    for (const Run& run : runs)
        for (float ahead = 3; ahead < 20; ahead += 0.37f)
            for (float y : {0.8f, 1.15f, 1.5f}) {
                const Vec3 target = run.eye - run.inward * run.offset + run.along * ahead + Vec3(0, y - run.eye.y, 0);
                const Vec3 direction = glm::normalize(target - run.eye);
                float distance = 0;
                const Face* face = FirstHit(CampFaces(), run.eye, direction, 60, distance);
                const Vec3 hit = run.eye + direction * distance;
                if (!face || std::abs(glm::dot(hit - target, run.inward)) > 0.15f) continue;
                if (glm::dot(face->normal, run.inward) < 0.99f && ends++ == 0)
                    ADD_FAILURE() << "a look along the fence meets " << CampFaces().parts[face->part] << " turned "
                                  << face->normal.x << ", " << face->normal.y << ", " << face->normal.z << " at "
                                  << hit.x << ", " << hit.y << ", " << hit.z;
            }
    EXPECT_EQ(ends, 0) << "looks along the fence that meet a face not turned to the yard";
}

TEST(CampSightTest, TheYardShutterRolledUpShowsNowhereAboveTheHall) {
    // Open, the panel of the yard shutter (x 3.6 to 5.6 in the wall at z = 6) stands from the opening's head
    // at 2.4 m to 4.8 m; from the yard, every look at it meets some face of the camp in front of it.
    const Vec3 eyes[] = {{4.6f, 1.6f, 10}, {2, 1.6f, 12}, {8, 1.7f, 14}, {4.6f, 1.7f, 22}, {12, 2.5f, 26}};
    int seen = 0;
    for (const Vec3& eye : eyes)
        for (float x = 3.7f; x < 5.55f; x += 0.15f)
            for (float y = 2.5f; y < 4.8f; y += 0.1f) {
                const Vec3 panel(x, y, 6.03f), direction = glm::normalize(panel - eye);
                float distance = 0;
                FirstHit(CampFaces(), eye, direction, 60, distance);
                if (distance > glm::distance(eye, panel) - 0.005f && seen++ == 0)
                    ADD_FAILURE() << "the open panel shows at " << x << ", " << y << " to an eye at " << eye.x << ", "
                                  << eye.y << ", " << eye.z;
            }
    EXPECT_EQ(seen, 0) << "looks from the yard that meet the open panel";
}
