// The obstacle clearance requirement: the net climb gradient an obstacle (or SID) needs, and which
// of the aircraft's gradients has to meet it.
#pragma once

// Reads ObstacleHeight (H) and ObstacleDistFromTO (D); writes ObstacleCase and ObstacleGradReq.
// A low obstacle close by (H <= 700 and D <= 10000) takes the near method, every other the far one.
void ObstacleGradientCalc();

// The near, low obstacle: ObstacleCase 1 (near-obstacle gradient) or 2 (second segment).
void ObstacleGradientNear();

// The far or high obstacle: always ObstacleCase 2.
void ObstacleGradientFar();
