#include "autoplay/strategy.h"

#include "autoplay/board.h"
#include "battle/rules/score.h"
#include "battle/rules/sinking.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bw {
namespace {

// Aims are whole degrees.
constexpr int flattest_aim = 30;
constexpr int last_aim = 180 - flattest_aim;
// The look ahead is made for this many shots with each bubble, and tries an aim every so many degrees.
constexpr std::size_t shortlist_size = 6;
constexpr int coarse_aim_step = 3;

// Counted in plain bubbles cleared.
namespace worth {
constexpr double goal = 100;
constexpr double item = 4;
constexpr double streak_kept = 1;
constexpr double pair_made = 0.8;
constexpr double swap = -0.1;
// A shot out of sight may land anywhere.
constexpr double blind_shot = -1;
// More for a bubble right beside a goal, and less with distance.
constexpr double way_to_goal = 3;
constexpr double way_length = 250;
// For each row that the lowest bubble is down, and the square of that for each row within the danger zone.
constexpr double row = 1;
constexpr double danger_height = 560;
constexpr double defeat = 1000;
// The share that the following shot counts for.
constexpr double later = 0.8;
} // namespace worth

// The different flights that a sweep of aims makes.
struct Fan {
    Fan(const Board& board, BallType type, int aim_step)
    {
        for (int aim = flattest_aim; aim <= last_aim; aim += aim_step) {
            const Board::Flight flight = board.fly(aim, type);
            const auto known = std::ranges::find(flights, flight);
            flight_of_aim.push_back(known - flights.begin());
            if (known == flights.end())
                flights.push_back(flight);
        }
    }

    std::vector<Board::Flight> flights;
    std::vector<std::size_t> flight_of_aim;
};

// Puts a worth on shots at one sight.
class Judge {
public:
    explicit Judge(const Sight& sight) : colours_{sight.current.face}
    {
        const Board board(sight);
        weights_.fill(1);
        board.for_each_bubble([&](Board::Cell cell) {
            const BallFace face = board.at(cell);
            if (face == BallFace::pudding || face == BallFace::boss)
                weigh_way_to(board, cell);
            else if (is_colour(face) && std::ranges::find(colours_, face) == colours_.end())
                colours_.push_back(face);
        });
    }

    // How much there is still to do.
    double burden(const Board& board) const
    {
        double sum = 0;
        Board::Cell lowest = 0;
        board.for_each_bubble([&](Board::Cell cell) {
            const BallFace face = board.at(cell);
            sum += face == BallFace::pudding ? worth::goal : face == BallFace::item ? worth::item : weights_[cell];
            lowest = cell;
        });
        const double height = board.centre(lowest).y;
        const double rows_in_danger = std::max(0.0, worth::danger_height - height) / grid::row_spacing;
        return sum - worth::row * height / grid::row_spacing + rows_in_danger * rows_in_danger +
               (height < dead_line_height ? worth::defeat : 0);
    }

    // Plays the shot on the board, and gives the worth of the shot itself less the burden that it leaves.
    double play(Board& board, const Board::Flight& flight, Shot shot) const
    {
        const int group = board.land(flight, shot);
        double value = group >= smallest_group ? worth::streak_kept : group == 2 ? worth::pair_made : 0;
        if (!flight.landing)
            value = flight.hits_boss ? worth::goal : worth::blind_shot;
        return value - burden(board);
    }

    // What the best shot at the board will gain, on average, with the bubble that is kept and one of any colour.
    double prospect(const Board& board, BallFace kept) const
    {
        std::array<double, all_colours.size() + 1> best{};
        best.fill(-worth::defeat * 2);
        const auto try_shot = [&](const Board::Flight& flight, BallFace face, double& best_so_far) {
            Board after = board;
            best_so_far = std::max(best_so_far, play(after, flight, {face}));
        };
        // All colours that match nothing at the landing do alike, so a blocker stands in for them.
        double& best_miss = best[0];
        for (const Board::Flight& flight : Fan(board, BallType::normal, coarse_aim_step).flights) {
            try_shot(flight, BallFace::blocker, best_miss);
            if (!flight.landing)
                continue;
            const auto around = Board::neighbours(*flight.landing);
            for (const BallFace colour : all_colours) {
                if (std::ranges::any_of(around, [&](Board::Cell cell) { return board.at(cell) == colour; }))
                    try_shot(flight, colour, best[code_of(colour)]);
            }
        }
        double sum = 0;
        for (const BallFace colour : colours_)
            sum += std::max({best_miss, best[code_of(kept)], best[code_of(colour)]});
        return sum / static_cast<double>(colours_.size()) + burden(board);
    }

private:
    void weigh_way_to(const Board& board, Board::Cell goal)
    {
        for (Board::Cell cell = 0; cell < Board::cell_count; ++cell) {
            // Shots come from below, so what is beside the goal is less in the way than what is under it.
            const Point way = (board.centre(cell) - board.centre(goal)) * Point{1, 0.5};
            weights_[cell] = std::max(weights_[cell], 1 + worth::way_to_goal * (1 - length(way) / worth::way_length));
        }
    }

    std::array<double, Board::cell_count> weights_{};
    // Those in play, as far as can be seen.
    std::vector<BallFace> colours_;
};

std::vector<double> worth_of_flights(const Board& board, const Fan& fan, const Judge& judge, Shot shot, BallFace kept)
{
    std::vector<Board> results(fan.flights.size(), board);
    std::vector<double> values;
    for (std::size_t index = 0; index < results.size(); ++index)
        values.push_back(judge.play(results[index], fan.flights[index], shot));

    std::vector<std::size_t> ranking(values.size());
    std::iota(ranking.begin(), ranking.end(), 0);
    std::ranges::stable_sort(ranking, std::greater{}, [&](std::size_t index) { return values[index]; });
    // Those beyond the shortlist are taken to leave no better a prospect than the worst on it.
    double worst_prospect = worth::goal;
    for (std::size_t rank = 0; rank < ranking.size(); ++rank) {
        const std::size_t index = ranking[rank];
        const double prospect = rank < shortlist_size ? judge.prospect(results[index], kept) : worst_prospect;
        worst_prospect = std::min(worst_prospect, prospect);
        values[index] += worth::later * prospect;
    }
    return values;
}

// The average over the aims that the hand may make of this one. Those just beyond count a little, so that even a
// steady hand takes the middle of an opening.
double worth_of_aim(int aim, double aim_error, const Fan& fan, const std::vector<double>& values)
{
    constexpr int margin = 3;
    constexpr double margin_weight = 0.01;
    const auto spread = static_cast<int>(std::lround(aim_error));
    double sum = 0;
    double weights = 0;
    for (int slip = -spread - margin; slip <= spread + margin; ++slip) {
        const double weight = std::abs(slip) <= spread ? 1 : margin_weight;
        sum += weight * values[fan.flight_of_aim[std::clamp(aim + slip, flattest_aim, last_aim) - flattest_aim]];
        weights += weight;
    }
    return sum / weights;
}

} // namespace

Move choose_move(const Sight& sight, double aim_error, bool may_swap)
{
    const Board board(sight);
    const Judge judge(sight);
    const Fan fan(board, sight.current.type, 1);
    Move best;
    std::optional<double> best_value;
    const auto consider = [&](Shot shot, Shot kept, bool swap) {
        const std::vector<double> values = worth_of_flights(board, fan, judge, shot, kept.face);
        for (int aim = flattest_aim; aim <= last_aim; ++aim) {
            const double value = worth_of_aim(aim, aim_error, fan, values) + (swap ? worth::swap : 0);
            if (!best_value || value > *best_value) {
                best = {swap, static_cast<double>(aim)};
                best_value = value;
            }
        }
    };
    consider(sight.current, sight.next, false);
    if (may_swap && sight.current.type == BallType::normal && sight.next != sight.current)
        consider(sight.next, sight.current, true);
    return best;
}

} // namespace bw
