#pragma once
// Which live particles a line joins: every pair of distinct particles no farther apart than the distance,
// each pair once, in order of the first index.
#include <utility>
#include <vector>

#include "engine/core/Vector3.h"

std::vector<std::pair<size_t, size_t>> ParticleLinks(const std::vector<Vector3>& positions, float maxDistance);
