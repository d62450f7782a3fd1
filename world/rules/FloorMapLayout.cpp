/*
 * Turns a dungeon's rooms and connections into positioned nodes for the floor map. SerchStartRoom
 * picks the room to begin from; FloorMapLayout then runs a Walk, which puts that room at (0, 0),
 * pops waiting rooms off a stack, draws each and pushes its neighbours. Drawing finds or makes a
 * node in the walk's one node list and fills it from the visited and cleared callbacks. The input
 * is held by reference and must outlive the walk.
 */
#include "world/rules/FloorMapLayout.h"

#include <algorithm>

#include "world/rules/ConnectionLock.h"
#include "world/rules/RoomWays.h"

using DUN::EEVENT;
using DUN::EROOMID;
using DUN::EWAY;
using ELOCK_NEWS = maproom::ELOCK_NEWS;

namespace {

bool IsExit(EROOMID id) { return id == EROOMID::EXIT || id == EROOMID::EXIT_DISCOVER; }

void SetStairs(const DUN::Dungeon& d, maproom& m) {
    const DUN::Room* r = d.FindRoom(m.FLOOR, m.EROOMID);
    if (!r) return;
    for (const auto& o : r->ROOMOBJs) {
        if (o.EVENT == EEVENT::KAIDAN_UP) m.KAIDAN_UP = true;
        if (o.EVENT == EEVENT::KAIDAN_DOWN) m.KAIDAN_DOWN = true;
    }
}

// Index into a node's lines; -1 for a diagonal or other way, for which DrawLine draws no line.
int Side(EWAY way) {
    switch (way) {
        case EWAY::NORTH:
            return 0;
        case EWAY::EAST:
            return 1;
        case EWAY::WEST:
            return 2;
        case EWAY::SOUTH:
            return 3;
        default:
            return -1;
    }
}

class Walk {
public:
    explicit Walk(const FloorMapInput& in) : in_(in) {}

    std::vector<FloorMapNode> Run(const maproom& start) {
        maproom s = start;
        s.POS = {0, 0};
        SetStairs(in_.dungeon, s);
        DrawStart(s);
        std::vector<maproom> stack;
        Push(stack, s);
        // The start room is not entered here, so meeting it again from a neighbour draws it
        // through DrawOther and expands it once more.
        std::vector<EROOMID> drawn;
        // The connection pushed last is walked first. When 100 rooms wait the loop ends, and those
        // on the stack are not drawn.
        while (!stack.empty() && stack.size() < 100) {
            maproom c = stack.back();
            stack.pop_back();
            // A room can wait several times, once for each neighbour leading to it, so the check
            // comes on popping. Exits skip it, so two doors leading to one exit id are both drawn.
            if (!IsExit(c.EROOMID) && std::ranges::find(drawn, c.EROOMID) != drawn.end()) continue;
            DrawOther(c);
            drawn.push_back(c.EROOMID);
            Push(stack, c);
        }
        return nodes_;
    }

private:
    bool Current(const maproom& m) const { return m.FLOOR == in_.floor && m.EROOMID == in_.room; }

    void Push(std::vector<maproom>& stack, const maproom& from) {
        const DUN::Room* r = in_.dungeon.FindRoom(from.FLOOR, from.EROOMID);
        if (!r) return;
        for (const auto& con : r->CONNECTROOMs) {
            maproom m;
            m.FLOOR = con.CONNECTFLOOR;
            m.EROOMID = con.CONNECTROOMID;
            m.CONNETEWAY = con.CONNECTWAY;
            m.PREVROOM = from.EROOMID;
            m.ELOCKFLG = LockMark(con, in_.cleared, in_.now);
            SetStairs(in_.dungeon, m);
            // The position depends on the path taken: east, then north from the start gives (40,
            // 25).
            m.POS = from.POS + RoomWays::MapStep(con.CONNECTWAY);
            stack.push_back(m);
        }
    }

    FloorMapNode* ById(EROOMID id) {
        for (auto& n : nodes_)
            if (n.ID == id) return &n;
        return nullptr;
    }

    // The reference points into nodes_ and may dangle after the next Make, so finish one node
    // before making another.
    FloorMapNode& Make(const maproom& m) {
        FloorMapNode n;
        n.ID = m.EROOMID;
        n.FLOOR = m.FLOOR;
        n.POS = m.POS;
        nodes_.push_back(n);
        return nodes_.back();
    }

    // Marks go on the first node made with this id. The lock side comes from the mark, not the
    // way, so a way without a side can still show a lock.
    void DrawLine(EROOMID id, EWAY way, ELOCK_NEWS lock) {
        FloorMapNode* n = ById(id);
        if (!n) return;
        if (int side = Side(way); side >= 0) n->lines[side] = true;
        switch (lock) {
            case ELOCK_NEWS::N:
                n->locks[0] = true;
                break;
            case ELOCK_NEWS::E:
                n->locks[1] = true;
                break;
            case ELOCK_NEWS::W:
                n->locks[2] = true;
                break;
            case ELOCK_NEWS::S:
                n->locks[3] = true;
                break;
            case ELOCK_NEWS::NONE:
                break;
        }
    }

    // Without `all`, only ways toward visited rooms are drawn, so an unvisited room does not
    // reveal what lies beyond it.
    void DrawLines(const maproom& m, bool all) {
        const DUN::Room* r = in_.dungeon.FindRoom(m.FLOOR, m.EROOMID);
        if (!r) return;
        for (const auto& con : r->CONNECTROOMs)
            if (all || in_.visited(con.CONNECTFLOOR, con.CONNECTROOMID))
                DrawLine(m.EROOMID, con.CONNECTWAY, LockMark(con, in_.cleared, in_.now));
    }

    void DrawStart(const maproom& m) {
        FloorMapNode* found = ById(m.EROOMID);
        FloorMapNode& n = found ? *found : Make(m);
        n.alpha = 1;
        n.here = Current(m);
        n.up = m.KAIDAN_UP;
        n.down = m.KAIDAN_DOWN;
        n.locks = {};
        DrawLines(m, true);
    }

    void DrawOther(const maproom& m) {
        FloorMapNode* found = nullptr;
        for (auto& n : nodes_) {
            const Vector2 d = n.POS - m.POS;
            // Reuses a node only for the same id at the same spot (closer than 0.00001); the same
            // id met elsewhere gets a node of its own.
            if (n.ID == m.EROOMID && d.x * d.x + d.y * d.y < 1e-10f) {
                found = &n;
                break;
            }
        }
        FloorMapNode& n = found ? *found : Make(m);
        n.alpha = 1;
        n.shown = true;
        if (IsExit(m.EROOMID)) {
            // An exit shows once the room it was reached from is visited, looked up on the party's
            // floor. Returning here leaves it without lines.
            n.shown = in_.visited(in_.floor, m.PREVROOM);
            n.exit = n.shown;
            return;
        }
        const bool visited = in_.visited(m.FLOOR, m.EROOMID);
        bool reachable = false;
        // Reachable means a visited room on the party's floor connects here; only the room id is
        // compared.
        for (const auto& r : in_.dungeon.ROOMs) {
            if (r.FLOOR != in_.floor || !in_.visited(r.FLOOR, r.ROOMID)) continue;
            for (const auto& con : r.CONNECTROOMs)
                if (con.CONNECTROOMID == m.EROOMID) reachable = true;
        }
        if (!visited && !reachable) {
            n.shown = false;
        } else if (!visited) {
            n.alpha = 0.2f;
            n.here = n.up = n.down = false;
        } else {
            n.here = Current(m);
            n.up = m.KAIDAN_UP;
            n.down = m.KAIDAN_DOWN;
        }
        n.locks = {};
        DrawLines(m, visited);
    }

    const FloorMapInput& in_;
    std::vector<FloorMapNode> nodes_;
};

}  // namespace

maproom SerchStartRoom(const FloorMapInput& in, int floor, bool resumeflg, const maproom& resume) {
    const DUN::Dungeon& d = in.dungeon;
    maproom m;
    if (resumeflg) {
        m.FLOOR = resume.FLOOR;
        m.EROOMID = resume.EROOMID;
        return m;
    }
    // Two areas are entered from a side street first: their map starts there until the real start is seen.
    if (d.DUNGEONID == DUN::EDUNGEONID::D5_0_URBANAREA_SIDEST && !in.visited(d.START_FLOOR, d.START_ROOM)) {
        m.FLOOR = d.START_FLOOR;
        m.EROOMID = EROOMID::G11;
        return m;
    }
    if (d.DUNGEONID == DUN::EDUNGEONID::D2_1_PORT && !in.visited(d.START_FLOOR, d.START_ROOM)) {
        m.FLOOR = d.START_FLOOR;
        m.EROOMID = EROOMID::C;
        return m;
    }
    if (floor == d.START_FLOOR) {
        m.FLOOR = floor;
        m.EROOMID = d.START_ROOM;
        return m;
    }
    // The floor one step nearer the start. Going down skips floor 0: with start 1, floor -1 looks
    // at floor 1 and floor -2 at -1, while floor 3 looks at 2.
    const int neighbour = d.START_FLOOR < floor ? floor - 1 : (floor == -1 ? floor + 2 : floor + 1);
    for (const auto& r : d.ROOMs) {
        if (r.FLOOR != neighbour) continue;
        for (const auto& o : r.ROOMOBJs)
            if ((o.EVENT == EEVENT::KAIDAN_UP || o.EVENT == EEVENT::KAIDAN_DOWN) && o.MOVEFLOOR == floor) {
                m.FLOOR = floor;
                m.EROOMID = o.MOVEROOMID;
                return m;
            }
    }
    return m;
}

std::vector<FloorMapNode> FloorMapLayout(const FloorMapInput& in, const maproom& start) { return Walk(in).Run(start); }
