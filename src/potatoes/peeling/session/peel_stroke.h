// Turns the blade's contact points on a held potato into knife operations: records a stroke in the
// potato's local space, commits it in segments, works out the depth of each point from the tool's
// tuning, and stamps the brush into the body. One pass keeps one depth below the uncut surface, so
// scrubbing without lifting the blade does not dig; lifting it, or turning back sharply, starts a new
// layer.
#pragma once

#include "potatoes/peeling/session/blade_stroke_state.h"
#include "potatoes/peeling/session/peel_tuning.h"

#include <vector>

class VoxelPotato;

class PeelStroke {
public:
    /// The stroke being recorded: potato-local points and surface normals, and the length between them.
    struct Recorder {
        std::vector<Vec3> PointsLocal, NormalsLocal;
        float PathLength = 0;
        void Reset();
    };

    PeelStroke();

    /// One cut sample where the blade meets the surface. Points closer than half a voxel to the last are
    /// skipped unless `terminal`. Once the path reaches the segment length the segment is cut; with
    /// `continueSegment` the same point also begins the next one. True when material was removed.
    bool Record(VoxelPotato& body, const PeelTuning& tuning, float scale, const Vec3& local, const Vec3& normalLocal,
                bool terminal, bool continueSegment);
    /// Cuts what was recorded if it qualifies and always empties the recorder. True when material was
    /// removed.
    bool Commit(VoxelPotato* body, const PeelTuning& tuning, float scale);
    /// Forgets the recorded points without cutting them.
    void Drop() { _recorder.Reset(); }
    /// The blade lifted: the next commit sets a new depth reference.
    void ResetDepth() { _blade.Reset(); }

    bool HasPoints() const { return !_recorder.PointsLocal.empty(); }

    /// World metres a point is cut below the surface: the press depth, pulled by the tool's accuracy
    /// towards the sagitta of the blade over the potato's curve, capped by the precise depth.
    static float CarveDepthWorld(const PeelTuning& tuning, float skinThickness, const Vec3& anchorLocal, float scale);

private:
    bool TrackDirection(VoxelPotato& body, const PeelTuning& tuning, float scale, const Vec3& local);
    bool CutSegment(VoxelPotato& body, const PeelTuning& tuning, float rampFactor, float scale);
    void KeepPoints(const VoxelPotato& body, const PeelTuning& tuning, float rampFactor, float scale);

    Recorder _recorder;
    BladeStrokeState _blade;
    std::vector<Vec3> _points, _normals;  ///< Kept points of a commit.
    std::vector<float> _depths;
    float _deepest = 0;
};
