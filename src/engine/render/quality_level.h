// How much the renderer may spend: the levels a player chooses among, as data.
#pragma once

#include <string>
#include <vector>

struct QualityLevel {
    std::string name;
    int shadowResolution = 1024;  ///< Pixels a side of the sun's shadow map; 0: no shadows.
    float shadowDistance = 40;    ///< Metres around the view that the shadow map covers.
    float renderScale = 1;        ///< The 3D view is drawn this much smaller, then scaled up.
    int msaaSamples = 1;
    int maxLights = 8;  ///< Point and spot lights added per pixel.
    bool bloom = true;
    bool softShadows = true;  ///< Four filtered taps instead of one.
    /// Shaders of large matte surfaces add their light once a corner instead of once a pixel.
    bool matteByCorner = false;

    /// The levels offered, cheapest first: "Potato", "Low", "Mid".
    static const std::vector<QualityLevel>& Levels();
    /// The position of the level of that name, or 0 when there is none.
    static int IndexOf(const std::string& name);
};
