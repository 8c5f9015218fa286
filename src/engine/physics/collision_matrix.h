// Which of the 32 layers collide with which; symmetric, and every pair collides until told otherwise.
#pragma once

#include "engine/physics/physics_types.h"

#include <array>

class CollisionMatrix {
public:
    CollisionMatrix() { _rows.fill(~uint32_t{0}); }

    bool Collides(int a, int b) const { return Valid(a) && Valid(b) && (_rows[a] & Layers::Bit(b)) != 0; }
    void SetCollides(int a, int b, bool collides) {
        if (!Valid(a) || !Valid(b)) return;
        _rows[a] = collides ? _rows[a] | Layers::Bit(b) : _rows[a] & ~Layers::Bit(b);
        _rows[b] = collides ? _rows[b] | Layers::Bit(a) : _rows[b] & ~Layers::Bit(a);
    }
    /// The layers that `layer` collides with; none for a layer out of range.
    LayerMask Row(int layer) const { return {Valid(layer) ? _rows[layer] : 0u}; }

    static bool Valid(int layer) { return layer >= 0 && layer < Layers::Count; }

private:
    std::array<uint32_t, Layers::Count> _rows{};
};
