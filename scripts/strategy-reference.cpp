// A reference for the strategy list's figures, written apart from the game's code: it shares no code
// with it and is not part of the build or of the tests. It plays the list as the help page words
// it, row by row, over all 2,598,960 deals of a fresh deck, and counts every hold's value exactly:
// every five-card hand is scored once, each set of up to five cards gets the pay of all hands
// that contain it, and a hold's pay over the draws from the 47 cards left is found from those by
// inclusion and exclusion over the discarded cards.
//
//   g++ -O2 -std=c++20 scripts/strategy-reference.cpp -o /tmp/strategy-reference
//   /tmp/strategy-reference            the list as worded
//   /tmp/strategy-reference --broad    row 8 read without its exclusion (ace and 10 together)
//
// It prints the list's return, perfect play's return, the share of deals where the list's hold is
// worth less than the best, how many deals each row decides, and any deal where a row's words fit
// two holds of different values (10 J Q K beside a pair of tens fits twice, at one value).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Cards 0..51: rank = card % 13 + 2 (2..14, ace 14), suit = card / 13.
int rank(int card) {
    return card % 13 + 2;
}
int suit(int card) {
    return card / 13;
}

std::int64_t binom[53][6];

// Pays: jacks or better 1, two pair 2, three of a kind 3, straight 4, flush 5, full house 8,
// four of a kind 25, straight flush 50, royal flush 600.
enum Category {
    None,
    HighPair,
    TwoPair,
    Trips,
    Straight,
    Flush,
    FullHouse,
    Quads,
    StrFlush,
    Royal
};
constexpr int kPay[] = {0, 1, 2, 3, 4, 5, 8, 25, 50, 600};

// The lowest rank of the straight the five distinct ranks make (1 for A-5), or 0.
int straightLow(unsigned ranks) {
    if (ranks == ((1U << 14) | (1U << 2) | (1U << 3) | (1U << 4) | (1U << 5)))
        return 1;
    for (int low = 2; low <= 10; ++low) {
        if (ranks == (31U << low))
            return low;
    }
    return 0;
}

Category category(const int* c) {
    int count[15] = {};
    unsigned ranks = 0;
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        ++count[rank(c[i])];
        ranks |= 1U << rank(c[i]);
        flush = flush && suit(c[i]) == suit(c[0]);
    }
    int pairs = 0, three = 0, four = 0, highPair = 0;
    for (int r = 2; r <= 14; ++r) {
        pairs += count[r] == 2;
        three += count[r] == 3;
        four += count[r] == 4;
        highPair += count[r] == 2 && r >= 11;
    }
    if (four)
        return Quads;
    if (three && pairs)
        return FullHouse;
    const int low = __builtin_popcount(ranks) == 5 ? straightLow(ranks) : 0;
    if (flush && low == 10)
        return Royal;
    if (flush && low)
        return StrFlush;
    if (flush)
        return Flush;
    if (low)
        return Straight;
    if (three)
        return Trips;
    if (pairs == 2)
        return TwoPair;
    return highPair ? HighPair : None;
}

// Sets of up to five cards, indexed by size and then by the combinatorial number of the set.
std::int64_t offset[7];
std::vector<std::int64_t> paySum; // pay of every final hand containing the set

std::int64_t indexOf(const int* sorted, int n) {
    std::int64_t index = offset[n];
    for (int i = 0; i < n; ++i)
        index += binom[sorted[i]][i + 1];
    return index;
}

// The value of each of the 32 holds of a deal: pay sum over the draws, and the draw count.
struct Value {
    std::int64_t pay;
    std::int64_t draws;
};
bool less(const Value& a, const Value& b) {
    // Pay sums stay below 600 x 1,533,939 and draws at most 1,533,939: the products fit.
    return a.pay * b.draws < b.pay * a.draws;
}

void holdValues(const int* hand, std::array<Value, 32>& values) {
    std::array<std::int64_t, 32> sums{}; // pay of the final hands containing the subset
    // The hand's cards come in ascending order, so every subset's do too.
    for (unsigned m = 0; m < 32; ++m) {
        int cards[5], n = 0;
        for (int i = 0; i < 5; ++i) {
            if (m >> i & 1U)
                cards[n++] = hand[i];
        }
        sums[m] = paySum[static_cast<std::size_t>(indexOf(cards, n))];
    }
    // Final hands containing the hold and none of the discards: alternate over the supersets.
    for (unsigned m = 0; m < 32; ++m) {
        std::int64_t pay = 0;
        for (unsigned t = m;; t = (t + 1) | m) {
            pay += (__builtin_popcount(t ^ m) % 2 ? -1 : 1) * sums[t];
            if (t == 31)
                break;
        }
        values[m] = {pay, binom[47][5 - __builtin_popcount(m)]};
    }
}

// ---- The list, as its words read -------------------------------------------------------------

struct Held {
    int n = 0;
    int rank[5]{};
    int suit[5]{};
    unsigned ranks = 0; // bit per rank
    bool oneSuit() const {
        for (int i = 1; i < n; ++i) {
            if (suit[i] != suit[0])
                return false;
        }
        return true;
    }
    bool distinct() const { return __builtin_popcount(ranks) == n; }
    bool has(int r) const { return (ranks >> r & 1U) != 0; }
    int high() const {
        int h = 0;
        for (int i = 0; i < n; ++i)
            h += rank[i] >= 11;
        return h;
    }
    bool ranksAre(std::initializer_list<int> rs) const {
        unsigned want = 0;
        for (int r : rs)
            want |= 1U << r;
        return distinct() && ranks == want;
    }
    bool pairOf() const { return n == 2 && rank[0] == rank[1]; }
};

// The straights (A-5 up to 10-A) that contain every rank of the set.
int straightsContaining(const Held& h) {
    int ways = 0;
    for (int low = 1; low <= 10; ++low) {
        bool all = true;
        for (int i = 0; i < h.n; ++i) {
            const int r = h.rank[i];
            const bool in = (r >= low && r <= low + 4) || (r == 14 && low == 1);
            all = all && in;
        }
        ways += all;
    }
    return ways;
}

// Three to a straight flush: one point per high card and per straight flush it can become.
int points(const Held& h) {
    return h.high() + straightsContaining(h);
}
bool threeToStraightFlush(const Held& h) {
    return h.n == 3 && h.oneSuit() && h.distinct() && straightsContaining(h) > 0;
}

bool broadRow8 = false;

// Whether the held cards are what row `row` (1-based) of the list describes.
bool rowFits(int row, const Held& h, Category whole) {
    switch (row) {
    case 1: // a royal flush, straight flush, four of a kind or full house
        return h.n == 5 &&
               (whole == Royal || whole == StrFlush || whole == Quads || whole == FullHouse);
    case 2: // four to a royal flush
        return h.n == 4 && h.oneSuit() && h.distinct() && (h.ranks & ~(31U << 10)) == 0;
    case 3: // a flush or a straight
        return h.n == 5 && (whole == Flush || whole == Straight);
    case 4: // four to a straight flush
        return h.n == 4 && h.oneSuit() && h.distinct() && straightsContaining(h) > 0;
    case 5: // three of a kind
        return h.n == 3 && h.rank[0] == h.rank[1] && h.rank[1] == h.rank[2];
    case 6: { // two pair
        if (h.n != 4 || __builtin_popcount(h.ranks) != 2)
            return false;
        int first = 0;
        for (int i = 0; i < 4; ++i)
            first += h.rank[i] == h.rank[0];
        return first == 2;
    }
    case 7: // a pair of jacks, queens, kings or aces
        return h.pairOf() && h.rank[0] >= 11;
    case 8: // three to a royal flush, but not an ace and a 10 together
        return h.n == 3 && h.oneSuit() && h.distinct() && (h.ranks & ~(31U << 10)) == 0 &&
               (broadRow8 || !(h.has(14) && h.has(10)));
    case 9: // four to a flush
        return h.n == 4 && h.oneSuit();
    case 10: // three to a royal flush with an ace and a 10
        return h.n == 3 && h.oneSuit() && h.distinct() && (h.ranks & ~(31U << 10)) == 0 &&
               h.has(14) && h.has(10);
    case 11: // 10 J Q K
        return h.n == 4 && h.ranksAre({10, 11, 12, 13});
    case 12: // a pair of tens or lower
        return h.pairOf() && h.rank[0] <= 10;
    case 13: { // four in a row, open at both ends
        if (h.n != 4 || !h.distinct())
            return false;
        for (int low = 2; low + 3 <= 13; ++low) { // A 2 3 4 and J Q K A are closed at one end
            if (h.ranks == (15U << low))
                return true;
        }
        return false;
    }
    case 14: // three to a straight flush, 3 points or more
        return threeToStraightFlush(h) && points(h) >= 3;
    case 15: // A K Q J
        return h.n == 4 && h.ranksAre({11, 12, 13, 14});
    case 16: // Q J of one suit
        return h.n == 2 && h.oneSuit() && h.ranksAre({11, 12});
    case 17: // K Q or K J of one suit
        return h.n == 2 && h.oneSuit() && (h.ranksAre({12, 13}) || h.ranksAre({11, 13}));
    case 18: // an ace with a king, queen or jack of its suit
        return h.n == 2 && h.oneSuit() && h.has(14) && h.high() == 2 && h.distinct();
    case 19: // four to a straight with three high cards: 9 J Q K, or a 10 with three of J Q K A
        if (h.n != 4 || !h.distinct())
            return false;
        return h.ranksAre({9, 11, 12, 13}) || (h.has(10) && h.high() == 3);
    case 20: // K Q J of mixed suits
        return h.n == 3 && !h.oneSuit() && h.ranksAre({11, 12, 13});
    case 21: // Q J of mixed suits
        return h.n == 2 && !h.oneSuit() && h.ranksAre({11, 12});
    case 22: // three to a straight flush, 2 points
        return threeToStraightFlush(h) && points(h) == 2;
    case 23: // K Q or K J of mixed suits
        return h.n == 2 && !h.oneSuit() && (h.ranksAre({12, 13}) || h.ranksAre({11, 13}));
    case 24: // an ace with a king, queen or jack of another suit
        return h.n == 2 && !h.oneSuit() && h.has(14) && h.high() == 2 && h.distinct();
    case 25: // 10 J of one suit
        return h.n == 2 && h.oneSuit() && h.ranksAre({10, 11});
    case 26: // one high card
        return h.n == 1 && h.rank[0] >= 11;
    case 27: // three to a straight flush, 1 point
        return threeToStraightFlush(h) && points(h) == 1;
    case 28: // nothing of the above: draw five
        return h.n == 0;
    default:
        return false;
    }
}
constexpr int kRows = 28;

struct Choice {
    unsigned mask;
    int row;
    bool ambiguous; // the row's words fit two holds of different values
};

Choice listHold(const int* hand, const std::array<Value, 32>& values) {
    const Category whole = category(hand);
    std::array<Held, 32> held{};
    for (unsigned m = 0; m < 32; ++m) {
        Held& h = held[m];
        for (int i = 0; i < 5; ++i) {
            if (m >> i & 1U) {
                h.rank[h.n] = rank(hand[i]);
                h.suit[h.n] = suit(hand[i]);
                h.ranks |= 1U << rank(hand[i]);
                ++h.n;
            }
        }
    }
    for (int row = 1; row <= kRows; ++row) {
        int found = -1;
        bool ambiguous = false;
        for (unsigned m = 0; m < 32; ++m) {
            if (rowFits(row, held[m], whole)) {
                ambiguous = ambiguous ||
                            (found >= 0 && (less(values[m], values[static_cast<unsigned>(found)]) ||
                                            less(values[static_cast<unsigned>(found)], values[m])));
                if (found < 0)
                    found = static_cast<int>(m);
            }
        }
        if (found >= 0)
            return {static_cast<unsigned>(found), row, ambiguous};
    }
    std::fprintf(stderr, "no row fits\n");
    return {0, kRows, false};
}

} // namespace

int main(int argc, char** argv) {
    broadRow8 = argc > 1 && std::strcmp(argv[1], "--broad") == 0;
    for (int n = 0; n <= 52; ++n) {
        for (int k = 0; k <= 5; ++k)
            binom[n][k] = k == 0 ? 1 : n == 0 ? 0 : binom[n - 1][k - 1] + binom[n - 1][k];
    }
    offset[0] = 0;
    for (int k = 0; k <= 5; ++k)
        offset[k + 1] = offset[k] + binom[52][k];
    paySum.assign(static_cast<std::size_t>(offset[6]), 0);

    // Every final hand adds its pay to each of its 32 subsets.
    int c[5];
    for (c[0] = 0; c[0] < 52; ++c[0])
        for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
            for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
                for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
                    for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) {
                        const int pay = kPay[category(c)];
                        if (pay == 0)
                            continue;
                        for (unsigned m = 0; m < 32; ++m) {
                            int s[5], n = 0;
                            for (int i = 0; i < 5; ++i) {
                                if (m >> i & 1U)
                                    s[n++] = c[i];
                            }
                            paySum[static_cast<std::size_t>(indexOf(s, n))] += pay;
                        }
                    }

    long double listSum = 0, bestSum = 0;
    std::int64_t below = 0, ambiguous = 0, deals = 0;
    std::array<std::int64_t, kRows + 1> byRow{};
    std::array<Value, 32> values;
    for (c[0] = 0; c[0] < 52; ++c[0])
        for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
            for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
                for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
                    for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) {
                        ++deals;
                        holdValues(c, values);
                        Value best = values[0];
                        for (const Value& v : values) {
                            if (less(best, v))
                                best = v;
                        }
                        const Choice choice = listHold(c, values);
                        const Value& list = values[choice.mask];
                        listSum += static_cast<long double>(list.pay) / list.draws;
                        bestSum += static_cast<long double>(best.pay) / best.draws;
                        below += less(list, best);
                        ambiguous += choice.ambiguous;
                        if (choice.ambiguous && ambiguous <= 5)
                            std::printf("row %d fits two holds of %d %d %d %d %d\n", choice.row,
                                        c[0], c[1], c[2], c[3], c[4]);
                        ++byRow[static_cast<std::size_t>(choice.row)];
                    }
    std::printf("deals: %lld\n", static_cast<long long>(deals));
    std::printf("list return:    %.12Lf\n", listSum / deals);
    std::printf("perfect return: %.12Lf\n", bestSum / deals);
    std::printf("deals below the best: %lld (share %.12Lf)\n", static_cast<long long>(below),
                static_cast<long double>(below) / deals);
    std::printf("deals where a row's words fit two holds of different values: %lld\n",
                static_cast<long long>(ambiguous));
    for (int row = 1; row <= kRows; ++row)
        std::printf("row %2d: %lld deals\n", row,
                    static_cast<long long>(byRow[static_cast<std::size_t>(row)]));
    return 0;
}
