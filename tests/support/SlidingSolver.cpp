// Breadth-first placing of one to three tiles at a time, with placed tiles locked in.
#include "tests/support/SlidingSolver.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <deque>

namespace {

// Solves a sliding-tile board from the top row and left column inwards. Run chooses the next
// targets, Place searches breadth-first for the shortest way to bring their tiles home, and Click
// replays that path on cells_ and adds it to clicks_. Cells locked by one Place call are closed to
// the blank in later ones, so the order of calls in Run matters.
struct Cell {
    int c, r;
};

class Solver {
public:
    explicit Solver(const PuzzleBoard& board) : n_(board.GridSize)
    {
        for (int c = 0; c < n_; ++c)
            for (int r = 0; r < n_; ++r) {
                cells_[Index(c, r)] = board.Board[c][r];
                locked_[Index(c, r)] = false;
            }
    }

    std::vector<std::pair<int, int>> Run()
    {
        // With n_ = 4, k takes 0 and 1 and leaves the 2 x 2 block of columns and rows 2 and 3.
        for (int k = 0; k + 2 < n_; ++k) {
            // Row k from column k, then column k from row k + 1: the unsolved area shrinks by one.
            for (int c = k; c + 2 < n_; ++c) Place({{c, k}});
            // The last two go together: with the first of them locked alone, the corner tile might
            // have no way in.
            Place({{n_ - 2, k}, {n_ - 1, k}});
            for (int r = k + 1; r + 2 < n_; ++r) Place({{k, r}});
            Place({{k, n_ - 2}, {k, n_ - 1}});
        }
        // Three tiles are enough, as the blank must then be in the one cell left.
        Place({{n_ - 2, n_ - 2}, {n_ - 1, n_ - 2}, {n_ - 2, n_ - 1}});
        return clicks_;
    }

private:
    int Index(int c, int r) const { return c * n_ + r; }
    // A tile's number equals its home index: with n_ = 4, column 1, row 2 is home to tile 6.
    int Home(int c, int r) const { return c == n_ - 1 && r == n_ - 1 ? BlankCell : c * n_ + r; }

    int Find(int value) const
    {
        for (int i = 0; i < n_ * n_; ++i)
            if (cells_[i] == value) return i;
        throw std::logic_error("tile missing from the board");
    }

    // Moves the tiles that belong at `targets` there, then locks those cells.
    void Place(const std::vector<Cell>& targets)
    {
        const int m = static_cast<int>(targets.size());
        std::array<int, 3> tiles{}, goal{};
        for (int i = 0; i < m; ++i) {
            tiles[i] = Home(targets[i].c, targets[i].r);
            goal[i] = Index(targets[i].c, targets[i].r);
        }
        // A state packs the blank's index and each tile's index, 6 bits each.
        auto pack = [&](int blank, const std::array<int, 3>& at) {
            // With one tile, blank 5 and tile 9 give 5 * 64 + 9 = 329. Indices must stay below 64,
            // so n_ can be at most 8; three tiles and the blank take 24 bits.
            std::uint32_t key = static_cast<std::uint32_t>(blank);
            for (int i = 0; i < m; ++i) key = key << 6 | static_cast<std::uint32_t>(at[i]);
            return key;
        };
        std::array<int, 3> start{};
        for (int i = 0; i < m; ++i) start[i] = Find(tiles[i]);
        const int blank0 = Find(BlankCell);

        struct Node {
            int blank;
            std::array<int, 3> at;
        };
        std::unordered_map<std::uint32_t, std::pair<std::uint32_t, int>> cameFrom;  // key -> (parent, clicked)
        std::deque<Node> queue{{blank0, start}};
        const std::uint32_t startKey = pack(blank0, start);
        // The start is its own parent, and the click of -1 ends the walk back below.
        cameFrom[startKey] = {startKey, -1};
        std::uint32_t found = 0;
        bool done = false;
        while (!queue.empty() && !done) {
            const Node node = queue.front();
            queue.pop_front();
            bool atGoal = true;
            for (int i = 0; i < m; ++i) atGoal &= node.at[i] == goal[i];
            if (atGoal) {
                found = pack(node.blank, node.at);
                done = true;
                break;
            }
            const int bc = node.blank / n_, br = node.blank % n_;
            const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& s : steps) {
                const int c = bc + s[0], r = br + s[1];
                // A move changes only the blank's cell and the neighbour it enters, so refusing
                // locked neighbours is enough to keep placed tiles still.
                if (c < 0 || r < 0 || c >= n_ || r >= n_ || locked_[Index(c, r)]) continue;
                Node next = node;
                next.blank = Index(c, r);
                for (int i = 0; i < m; ++i)
                    if (next.at[i] == next.blank) next.at[i] = node.blank;  // the tile slides into the gap
                const std::uint32_t key = pack(next.blank, next.at);
                // emplace fails for a state already seen, so the first and therefore shortest way
                // to it is kept and nothing is queued twice.
                if (cameFrom.emplace(key, std::make_pair(pack(node.blank, node.at), next.blank)).second)
                    queue.push_back(next);
            }
        }
        if (!done) throw std::logic_error("no way to place the tiles");

        std::vector<int> path;
        // Parents lead from goal to start, so the clicks come out backwards and are replayed in
        // reverse. Tiles already home give an empty path.
        for (std::uint32_t key = found; cameFrom.at(key).second != -1; key = cameFrom.at(key).first)
            path.push_back(cameFrom.at(key).second);
        for (auto it = path.rbegin(); it != path.rend(); ++it) Click(*it);
        // Locked only now, because the search itself may need to pass through the targets.
        for (int i = 0; i < m; ++i) locked_[goal[i]] = true;
    }

    void Click(int index)
    {
        const int blank = Find(BlankCell);
        std::swap(cells_[blank], cells_[index]);
        clicks_.emplace_back(index / n_, index % n_);
    }

    int n_;
    std::array<int, BoardCapacity * BoardCapacity> cells_{};
    std::array<bool, BoardCapacity * BoardCapacity> locked_{};
    std::vector<std::pair<int, int>> clicks_;
};

}  // namespace

std::vector<std::pair<int, int>> SolveBoard(const PuzzleBoard& board)
{
    if (board.IsSolved()) return {};
    return Solver(board).Run();
}
