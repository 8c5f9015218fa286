// Something in a scene that adds its own draws to each camera's list: a crowd of instances that it culls
// and batches itself, such as a heap of thousands of potatoes that are not scene objects.
#pragma once

#include "engine/render/camera_view.h"

#include <vector>

class DrawList;

class DrawSource {
public:
    virtual ~DrawSource();
    /// The layer that a camera's culling mask selects it by.
    virtual int DrawLayer() const = 0;
    /// Adds what `view` (drawn on a surface of `surface` pixels) sees of it to `list`.
    virtual void CollectDraws(const CameraView& view, IVec2 surface, DrawList& list) = 0;

    /// The sources that cameras draw, in the order they joined; a source joins while it is enabled.
    static const std::vector<DrawSource*>& All();
    static void Join(DrawSource& source);
    static void Leave(DrawSource& source);
};
