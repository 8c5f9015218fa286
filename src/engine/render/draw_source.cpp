/*
 * Keeps one shared list of sources in joining order, without duplicates; the base destructor
 * leaves it, so no destroyed source stays listed.
 */
#include "engine/render/draw_source.h"

#include <algorithm>

namespace {
// Built on first use, so joining works even during static initialisation.
std::vector<DrawSource*>& Sources() {
    static std::vector<DrawSource*> sources;
    return sources;
}
}  // namespace

DrawSource::~DrawSource() { Leave(*this); }

const std::vector<DrawSource*>& DrawSource::All() { return Sources(); }

void DrawSource::Join(DrawSource& source) {
    if (std::find(Sources().begin(), Sources().end(), &source) == Sources().end()) Sources().push_back(&source);
}

void DrawSource::Leave(DrawSource& source) { std::erase(Sources(), &source); }
