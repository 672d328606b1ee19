#include "map/AStar.h"

#include <vector>

#include "map/CIsometricMap.h"
#include "map/IntPoint.h"

namespace {

// One found path, kept for later searches between the same two cells.
struct AStarSolution {
    int startX, startY, goalX, goalY;
    engine::RefPtr<engine::Array> path;
};

// The walkability of every cell, column-major as the map was when the grid was built; empty until then.
struct Grid {
    int width = 0, height = 0;
    std::vector<char> walkable;
    bool built() const { return !walkable.empty(); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool isWalkable(int x, int y) const { return inside(x, y) && walkable[std::size_t(x * height + y)]; }
    // A flanking cell outside the grid does not block a corner move.
    bool isCanPass(int x, int y) const { return !inside(x, y) || walkable[std::size_t(x * height + y)]; }
};

Grid gGrid;
std::vector<AStarSolution> gCache;
bool gCacheMade = false;

// The cells a character may step to from (x, y), in the order that decides between paths of equal length.
int getNeighbors(int x, int y, int (&out)[8][2]) {
    const int w = gGrid.width, h = gGrid.height, p = y & 1;
    const int ulX = x - 1 + p, urX = x + p;  // the edge neighbours' columns, rows y - 1 and y + 1
    int n = 0;
    auto add = [&](int cx, int cy) {
        if (gGrid.isWalkable(cx, cy)) {
            out[n][0] = cx;
            out[n][1] = cy;
            ++n;
        }
    };
    if (y > 0 && ulX >= 0) add(ulX, y - 1);
    if (y < h - 1 && ulX >= 0) add(ulX, y + 1);
    if (y < h - 1 && urX < w) add(urX, y + 1);
    if (y > 0 && urX < w) add(urX, y - 1);
    if (y > 1 && gGrid.isCanPass(ulX, y - 1) && gGrid.isCanPass(urX, y - 1)) add(x, y - 2);
    if (x > 0 && gGrid.isCanPass(ulX, y - 1) && gGrid.isCanPass(ulX, y + 1)) add(x - 1, y);
    if (y < h - 2 && gGrid.isCanPass(ulX, y + 1) && gGrid.isCanPass(urX, y + 1)) add(x, y + 2);
    if (x < w - 1 && gGrid.isCanPass(urX, y - 1) && gGrid.isCanPass(urX, y + 1)) add(x + 1, y);
    return n;
}

}  // namespace

bool AStar::init(CIsometricMap* map, IntPoint* start, IntPoint* goal) {
    m_startX = start->x;
    m_startY = start->y;
    m_goalX = goal->x;
    m_goalY = goal->y;
    gCacheMade = true;
    if (!gGrid.built() && map) {
        gGrid.width = map->getWidth();
        gGrid.height = map->getHeight();
        gGrid.walkable.assign(std::size_t(gGrid.width * gGrid.height), 0);
        for (int x = 0; x < gGrid.width; ++x)
            for (int y = 0; y < gGrid.height; ++y)
                gGrid.walkable[std::size_t(x * gGrid.height + y)] = map->isWalkable(x, y);
    }
    return true;
}

engine::RefPtr<engine::Array> AStar::getSolve() {
    for (const AStarSolution& cached : gCache)
        if (cached.startX == m_startX && cached.startY == m_startY && cached.goalX == m_goalX &&
            cached.goalY == m_goalY)
            return cached.path;
    if (!gGrid.inside(m_startX, m_startY) || !gGrid.inside(m_goalX, m_goalY)) return nullptr;

    // Breadth first: every step costs the same, so the first time the goal is taken off the queue its path has
    // the fewest steps. Each cell is queued at most once; kStart marks the start as a parent.
    constexpr int kUnseen = -2, kStart = -1;
    const int h = gGrid.height;
    auto index = [h](int x, int y) { return x * h + y; };
    std::vector<int> parent(gGrid.walkable.size(), kUnseen);
    std::vector<int> queue;
    queue.reserve(parent.size());
    const int startIndex = index(m_startX, m_startY);
    queue.push_back(startIndex);
    parent[std::size_t(startIndex)] = kStart;
    int found = -1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int cell = queue[head];
        const int x = cell / h, y = cell % h;
        if (x == m_goalX && y == m_goalY) {
            found = cell;
            break;
        }
        int next[8][2];
        const int n = getNeighbors(x, y, next);
        for (int i = 0; i < n; ++i) {
            const int ni = index(next[i][0], next[i][1]);
            if (parent[std::size_t(ni)] != kUnseen) continue;
            parent[std::size_t(ni)] = cell;
            queue.push_back(ni);
        }
    }
    if (found < 0) return nullptr;

    auto path = engine::Array::create();
    int f = found;
    path->addObject(IntPoint::create(f / h, f % h));
    while (f != startIndex && parent[std::size_t(f)] != startIndex) {
        f = parent[std::size_t(f)];
        path->addObject(IntPoint::create(f / h, f % h));
    }
    path->addObject(IntPoint::create(f / h, f % h));  // the first step (or the start) once more
    if (int(gCache.size()) < kCacheLimit) gCache.push_back({m_startX, m_startY, m_goalX, m_goalY, path});
    return path;
}

void AStar::resetMapInfo() {
    if (!gCacheMade) return;
    gCache.clear();
    gGrid.walkable.clear();
}

int AStar::cachedCount() {
    return int(gCache.size());
}
