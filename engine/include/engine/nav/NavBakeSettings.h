#pragma once

namespace engine {

// How a navigation mesh is baked: the agent it is made for and the voxel resolution. Lengths in metres.
struct NavBakeSettings {
    float agentRadius = 0.35f; // walls keep this clearance
    float agentHeight = 1.8f;  // head room needed over a walkable floor
    float agentClimb = 0.4f;   // steps up to this height are walkable
    float maxSlopeDegrees = 45.0f;
    float cellSize = 0.2f;        // horizontal voxel size
    float cellHeight = 0.1f;      // vertical voxel size
    float minIslandArea = 2.0f;   // square metres; smaller unconnected pieces (table tops) are dropped
    float mergeRegionArea = 8.0f; // square metres; smaller regions merge into neighbours
    float maxEdgeLength = 12.0f;
    float maxEdgeError = 1.3f;         // cells: how far a polygon edge may stray from the voxel outline
    float detailSampleDistance = 6.0f; // cells
    float detailMaxError = 1.0f;       // cells
};

} // namespace engine
