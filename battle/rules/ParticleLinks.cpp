/*
 * Tests each pair of positions once by squared distance, so the work grows with the square of the
 * particle count.
 */
#include "battle/rules/ParticleLinks.h"

std::vector<std::pair<size_t, size_t>> ParticleLinks(const std::vector<Vector3>& positions, float maxDistance) {
    std::vector<std::pair<size_t, size_t>> links;
    // Comparing squares spares a root per pair; a negative distance would act like its positive
    // value.
    float limit = maxDistance * maxDistance;
    for (size_t i = 0; i < positions.size(); ++i)
        for (size_t j = i + 1; j < positions.size(); ++j) {
            Vector3 d{positions[i].x - positions[j].x, positions[i].y - positions[j].y,
                      positions[i].z - positions[j].z};
            if (d.x * d.x + d.y * d.y + d.z * d.z <= limit) links.emplace_back(i, j);
        }
    return links;
}
