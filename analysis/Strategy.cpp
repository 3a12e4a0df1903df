/*
 * Sorts the holds of a hand into named kinds, plays a fixed priority list of those kinds as a
 * strategy, and measures that strategy against perfect play. kindOf() names the kind of the cards
 * in one mask, and kindHolds() keeps each kind's lowest-ranked mask. strategyHold() walks
 * strategyRows() in order and takes the first row whose kinds the hand holds. playStrategy() does
 * this for one hand of each deal class, valuing the chosen hold and the best hold with
 * PayTableReturn. It gathers both returns and the costliest deals, while cardText() and
 * holdKindName() give display text.
 */
#include "analysis/Strategy.h"

#include "analysis/DealClasses.h"
#include "analysis/PayTableReturn.h"
#include "analysis/Threads.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace orvandel {

namespace {

constexpr bool isHigh(int rank) {
    // These are jacks, queens, kings and aces; rank 1 is the ace.
    return rank == 1 || rank >= 11;
}
constexpr int aceHigh(int rank) {
    // The ace counts as 14, for rankSum().
    return rank == 1 ? 14 : rank;
}
constexpr unsigned rankBit(int rank) {
    // Rank r sits at bit r, 1..13, so bit 0 stays unused.
    return 1U << rank;
}
constexpr unsigned kRoyalRanks = rankBit(1) | rankBit(10) | rankBit(11) | rankBit(12) | rankBit(13);

// The straights (ace low or high) that contain every rank of the set.
int straightWays(unsigned ranks) {
    int ways = 0;
    // low runs from A-2-3-4-5 up to 10-J-Q-K-A, where rank 14 maps to the ace's bit 1. For
    // example, {5, 6, 7, 8} lies in 4-8 and in 5-9, so it fits 2 ways. {J, Q, K, A} lies only in
    // 10-A, so it fits 1 way.
    for (int low = 1; low <= 10; ++low) {
        unsigned straight = 0;
        for (int r = low; r < low + 5; ++r)
            straight |= rankBit(r == 14 ? 1 : r);
        if ((ranks & ~straight) == 0)
            ++ways;
    }
    return ways;
}

HoldKind offset(HoldKind first, int by) {
    // Steps through kinds of one family by a count, as FourToOutsideStraight0 + 2 for two high
    // cards.
    return static_cast<HoldKind>(static_cast<int>(first) + by);
}

// The kind of the cards of `mask`, or -1 when they are of none.
int kindOf(const std::array<int, 5>& hand, unsigned mask) {
    const int n = std::popcount(mask);
    // Mask 0 is the draw of five.
    if (n == 0)
        return static_cast<int>(HoldKind::Nothing);
    if (n == 5) {
        // With all five kept, the whole hand's category decides. Any other category, such as a
        // pair, trips, two pair or nothing, gives no kind.
        switch (fastCategory(hand)) {
        case RoyalFlush:
            return static_cast<int>(HoldKind::RoyalFlush);
        case StraightFlush:
            return static_cast<int>(HoldKind::StraightFlush);
        case FourOfAKind:
            return static_cast<int>(HoldKind::FourOfAKind);
        case FullHouse:
            return static_cast<int>(HoldKind::FullHouse);
        case Flush:
            return static_cast<int>(HoldKind::Flush);
        case Straight:
            return static_cast<int>(HoldKind::Straight);
        default:
            return -1;
        }
    }
    unsigned ranks = 0;
    std::array<int, 14> sameRank{};
    int most = 0; // cards of the commonest rank
    int high = 0;
    int suit = -1;
    bool suited = true;
    for (int i = 0; i < 5; ++i) {
        if (((mask >> i) & 1U) == 0)
            continue;
        const int rank = rankOf(hand[i]);
        const int s = static_cast<int>(suitOf(hand[i]));
        ranks |= rankBit(rank);
        most = std::max(most, ++sameRank[rank]);
        high += isHigh(rank) ? 1 : 0;
        // suited stays true only while each kept card matches the suit of the kept card before it,
        // so it ends true only when every kept card shares one suit.
        suited = suited && (suit < 0 || s == suit);
        suit = s;
    }
    const int distinct = std::popcount(ranks);
    const auto kind = [](HoldKind k) { return static_cast<int>(k); };
    // With repeated ranks, only three of a rank, two pairs or a single pair name a kind. Three
    // cards made of a pair and a kicker, or four cards holding three of a kind, give -1.
    if (distinct != n) {
        if (n == 3 && distinct == 1)
            return kind(HoldKind::ThreeOfAKind);
        if (n == 4 && distinct == 2 && most == 2)
            return kind(HoldKind::TwoPair);
        // Two cards of one rank make a pair; high > 0 means both are J, Q, K or A.
        if (n == 2)
            return kind(high > 0 ? HoldKind::HighPair : HoldKind::LowPair);
        return -1;
    }
    // royalRanks holds when every kept rank is among A, 10, J, Q and K.
    const bool royalRanks = (ranks & ~kRoyalRanks) == 0;
    const int ways = straightWays(ranks);
    switch (n) {
    case 4:
        if (suited) {
            // Royal ranks are checked first, because four to a royal also lies in a straight.
            if (royalRanks)
                return kind(HoldKind::FourToRoyal);
            if (ways > 0)
                return kind(ways == 2 ? HoldKind::FourToStraightFlushOpen
                                      : HoldKind::FourToStraightFlushInside);
            return kind(HoldKind::FourToFlush);
        }
        // Off suit, the kind steps by the count of high cards. 10 J Q K fits 2 ways with 3 high,
        // giving FourToOutsideStraight3. A K Q J fits 1 way with 4 high, giving
        // FourToInsideStraight4.
        if (ways == 2)
            return kind(offset(HoldKind::FourToOutsideStraight0, high));
        if (ways == 1)
            return kind(offset(HoldKind::FourToInsideStraight0, high));
        return -1;
    case 3:
        if (suited) {
            if (royalRanks)
                return kind((ranks & rankBit(1)) != 0 && (ranks & rankBit(10)) != 0
                                ? HoldKind::ThreeToRoyalAceTen
                                : HoldKind::ThreeToRoyal);
            if (ways > 0)
                return kind(offset(HoldKind::ThreeToStraightFlush1Way0High, (ways - 1) * 3 + high));
            return -1;
        }
        // Off suit, three single cards name a kind only when they are K Q J.
        if (ranks == (rankBit(11) | rankBit(12) | rankBit(13)))
            return kind(HoldKind::KingQueenJackUnsuited);
        return -1;
    case 2: {
        const bool ten = (ranks & rankBit(10)) != 0;
        // With both cards high, the ace decides first, then the king.
        if (high == 2) {
            const bool ace = (ranks & rankBit(1)) != 0;
            const bool king = (ranks & rankBit(13)) != 0;
            if (suited)
                return kind(ace    ? HoldKind::AceHighSuited
                            : king ? HoldKind::KingQueenOrJackSuited
                                   : HoldKind::QueenJackSuited);
            return kind(ace    ? HoldKind::AceHighUnsuited
                        : king ? HoldKind::KingQueenOrJackUnsuited
                               : HoldKind::QueenJackUnsuited);
        }
        // This case is a 10 with one high card of its suit: a J, Q or K, or otherwise the ace.
        if (suited && ten && high == 1) {
            if (ranks & rankBit(11))
                return kind(HoldKind::TenJackSuited);
            if (ranks & rankBit(12))
                return kind(HoldKind::TenQueenSuited);
            if (ranks & rankBit(13))
                return kind(HoldKind::TenKingSuited);
            return kind(HoldKind::TenAceSuited);
        }
        return -1;
    }
    default: { // one card
        // Rank r sits at bit r, so the lowest set bit is the kept card's rank.
        const int rank = std::countr_zero(ranks);
        switch (rank) {
        case 11:
            return kind(HoldKind::Jack);
        case 12:
            return kind(HoldKind::Queen);
        case 13:
            return kind(HoldKind::King);
        case 1:
            return kind(HoldKind::Ace);
        default:
            return -1;
        }
    }
    }
}

// Card numbers from two-character codes ("As Td 2c Kh 9s"): rank A 2-9 T J Q K, suit s d c h.
consteval std::array<int, 5> cards(std::string_view codes) {
    constexpr std::string_view kRanks = "A23456789TJQK";
    constexpr std::string_view kSuits = "sdch";
    std::array<int, 5> hand{};
    // Five two-character codes, one space apart, make 14 characters. The function runs only at
    // compile time, so a throw here stops compilation.
    if (codes.size() != 14)
        throw "five cards, one space apart";
    for (std::size_t i = 0; i < 5; ++i) {
        const auto rank = kRanks.find(codes[3 * i]);
        const auto suit = kSuits.find(codes[3 * i + 1]);
        if (rank == std::string_view::npos || suit == std::string_view::npos)
            throw "not a card";
        // Card numbers run from 1, thirteen per suit in the order s d c h, ace first. For example,
        // "Th" is 3 x 13 + 9 + 1 = 49.
        hand[i] = static_cast<int>(suit * 13 + rank + 1);
    }
    return hand;
}

// Aces count 14 here, so among holds of one kind the lowest sum keeps the lowest cards, with an
// ace last.
int rankSum(const std::array<int, 5>& hand, unsigned mask) {
    int sum = 0;
    for (int i = 0; i < 5; ++i) {
        if ((mask >> i) & 1U)
            sum += aceHigh(rankOf(hand[i]));
    }
    return sum;
}

} // namespace

std::string cardText(int card) {
    // Entries are indexed by rank 1..13, and entry 0 is unused. at() throws std::out_of_range for
    // a rank or suit outside its table.
    static constexpr std::array<std::string_view, 14> kRanks{"",  "A", "2", "3",  "4", "5", "6",
                                                             "7", "8", "9", "10", "J", "Q", "K"};
    // These are the spade, diamond, club and heart symbols, in the suit order that cards() uses.
    static constexpr std::array<std::string_view, 4> kSuits{"\u2660", "\u2666", "\u2663", "\u2665"};
    return std::string(kRanks.at(static_cast<std::size_t>(rankOf(card)))) +
           std::string(kSuits.at(static_cast<std::size_t>(suitOf(card))));
}

std::string_view holdKindName(HoldKind kind) {
    static constexpr auto kNames = std::to_array<std::string_view>({
        "royal flush",
        "straight flush",
        "four of a kind",
        "full house",
        "flush",
        "straight",
        "three of a kind",
        "two pair",
        "high pair",
        "low pair",
        "4 to a royal flush",
        "4 to a straight flush, 2 ways",
        "4 to a straight flush, 1 way",
        "4 to a flush",
        "4 to a straight, 2 ways, 0 high",
        "4 to a straight, 2 ways, 1 high",
        "4 to a straight, 2 ways, 2 high",
        "4 to a straight, 2 ways, 3 high",
        "4 to a straight, 1 way, 0 high",
        "4 to a straight, 1 way, 1 high",
        "4 to a straight, 1 way, 2 high",
        "4 to a straight, 1 way, 3 high",
        "4 to a straight, 1 way, 4 high",
        "3 to a royal flush",
        "3 to a royal flush with A and 10",
        "3 to a straight flush, 1 way, 0 high",
        "3 to a straight flush, 1 way, 1 high",
        "3 to a straight flush, 1 way, 2 high",
        "3 to a straight flush, 2 ways, 0 high",
        "3 to a straight flush, 2 ways, 1 high",
        "3 to a straight flush, 2 ways, 2 high",
        "3 to a straight flush, 3 ways, 0 high",
        "3 to a straight flush, 3 ways, 1 high",
        "3 to a straight flush, 3 ways, 2 high",
        "K Q J unsuited",
        "Q J suited",
        "K Q or K J suited",
        "A K, A Q or A J suited",
        "10 J suited",
        "10 Q suited",
        "10 K suited",
        "10 A suited",
        "Q J unsuited",
        "K Q or K J unsuited",
        "A K, A Q or A J unsuited",
        "J",
        "Q",
        "K",
        "A",
        "nothing",
    });
    // Names are looked up by the kind's value, so they must follow the order of HoldKind and cover
    // each of its kinds.
    static_assert(kNames.size() == kHoldKindCount);
    return kNames.at(static_cast<std::size_t>(kind));
}

KindHolds kindHolds(const std::array<int, 5>& hand) {
    KindHolds holds;
    // -1 marks a kind the hand does not hold.
    holds.fill(-1);
    std::array<int, kHoldKindCount> sums{};
    for (unsigned mask = 0; mask < kHoldCount; ++mask) {
        const int kind = kindOf(hand, mask);
        if (kind < 0)
            continue;
        const int sum = rankSum(hand, mask);
        // When a kind is held several ways, the lowest rank sum wins, and ties go to the lower
        // mask. For example, 2 2 9 9 A holds 2 2 and 9 9 as LowPair, and 2 2 (sum 4) is kept.
        if (holds[kind] < 0 || sum < sums[kind]) {
            holds[kind] = static_cast<int>(mask);
            sums[kind] = sum;
        }
    }
    return holds;
}

StrategyChoice strategyHold(const std::vector<StrategyRow>& rows, const KindHolds& holds) {
    // Rows are tried in order, and within a row its kinds in their listed order, so the first kind
    // held decides.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (HoldKind kind : rows[row].kinds) {
            const int mask = holds[static_cast<std::size_t>(kind)];
            if (mask >= 0)
                return {static_cast<unsigned>(mask), static_cast<int>(row)};
        }
    }
    // Mask 0 is always HoldKind::Nothing, so a list whose last row takes Nothing never reaches
    // this line.
    throw std::logic_error("strategyHold: a strategy list ends with drawing five");
}

StrategyChoice strategyHold(const std::array<int, 5>& hand) {
    // Plays this game's own list of rows.
    return strategyHold(strategyRows(), kindHolds(hand));
}

StrategyFigures playStrategy(const std::vector<StrategyRow>& rows, const PayTableReturn& values,
                             const PayTable& pay, int threads, int costliestCount) {
    struct Sums {
        double list = 0;
        double best = 0;
        double missed = 0;
        std::vector<CostlyDeal> costly;
    };
    // There are at most 16 threads, and thread t takes the hand tops 4 + t, 4 + t + threads, and
    // so on.
    threads = std::clamp(threads, 1, 16);
    std::vector<Sums> sums(static_cast<std::size_t>(threads));
    const auto work = [&](int t) {
        Sums& sum = sums[static_cast<std::size_t>(t)];
        forEachDealClass(4 + t, threads, [&](const std::array<int, 5>& indices, int weight) {
            std::array<int, 5> hand{};
            // forEachDealClass gives card indices 0..51, while hands use card numbers 1..52.
            for (int i = 0; i < 5; ++i)
                hand[i] = indices[i] + 1;
            const auto holds = values.analyseHolds(hand, pay);
            const StrategyChoice choice = strategyHold(rows, kindHolds(hand));
            // analyseHolds returns the holds best first, and each of the 32 masks appears once, so
            // the list's mask is found.
            const HoldValue& best = holds[0];
            const HoldValue& list =
                *std::find_if(holds.begin(), holds.end(),
                              [&](const HoldValue& h) { return h.mask == choice.mask; });
            sum.list += weight * list.expected;
            sum.best += weight * best.expected;
            // Only a strictly lower return counts as missed; a hold of equal worth does not.
            if (worthLess(list, best)) {
                // missed counts deals, weighted by class, where the list's hold falls short.
                sum.missed += weight;
                sum.costly.push_back(
                    {hand, weight, choice, list.expected, best.mask, best.expected});
            }
        });
    };
    onThreads(threads, work);

    // This is C(52, 5), the number of five-card deals.
    constexpr double kDeals = 2'598'960;
    StrategyFigures figures;
    std::vector<CostlyDeal> costly;
    for (const Sums& sum : sums) {
        figures.strategyReturn += sum.list / kDeals;
        figures.perfectReturn += sum.best / kDeals;
        figures.missedShare += sum.missed / kDeals;
        costly.insert(costly.end(), sum.costly.begin(), sum.costly.end());
    }
    // A negative costliestCount keeps none.
    const auto count =
        std::min(costly.size(), static_cast<std::size_t>(std::max(0, costliestCount)));
    // Costliest first; equal costs in the order of the hands' cards, so the list is the same on
    // any number of threads.
    std::partial_sort(costly.begin(), costly.begin() + static_cast<std::ptrdiff_t>(count),
                      costly.end(), [](const CostlyDeal& a, const CostlyDeal& b) {
                          const double costA = a.bestValue - a.listValue;
                          const double costB = b.bestValue - b.listValue;
                          // Cost is the expected loss in bets: the best value less the list's
                          // value.
                          if (costA != costB)
                              return costA > costB;
                          // std::array compares card by card.
                          return a.hand < b.hand;
                      });
    costly.resize(count);
    figures.costliest = std::move(costly);
    return figures;
}

// Row order is the priority that strategyHold follows, and a hand goes to the first row whose
// kinds it holds. For example, Ks Qs Js Ts 2s is a flush, yet it goes to four to a royal, which
// comes earlier.
const std::vector<StrategyRow>& strategyRows() {
    using K = HoldKind;
    // Beside each row's example, a hand the row before it must not take (see StrategyRow).
    static const std::vector<StrategyRow> rows{
        {"a royal flush, straight flush, four of a kind or full house",
         "all five",
         {K::RoyalFlush, K::StraightFlush, K::FourOfAKind, K::FullHouse},
         cards("8h 8c 8s 2d 2c"),
         {}},
        {"four to a royal flush",
         "those four, even breaking a flush, a straight or a high pair",
         {K::FourToRoyal},
         cards("Th Jh Qh Kh 3h"),
         cards("Ks Qs Js Ts 2s")}, // a flush, not a straight flush
        {"a flush or a straight",
         "all five",
         {K::Flush, K::Straight},
         cards("4c 5d 6s 7h 8c"),
         cards("Ts Js Qs Kd Ac")}, // three to a royal flush, not four
        {"four to a straight flush",
         "those four",
         {K::FourToStraightFlushOpen, K::FourToStraightFlushInside},
         cards("8d 9d Td Jd Js"),
         cards("Kd As 2s 3s 4s")}, // K A 2 3 4 is no straight
        {"three of a kind",
         "the three",
         {K::ThreeOfAKind},
         cards("6c 6d 6s Kh 2d"),
         cards("4s 5s 6s 9s 9d")}, // four of one suit that no straight flush holds
        {"two pair",
         "both pairs",
         {K::TwoPair},
         cards("5s 5h 9c 9d As"),
         cards("3s 3d 3c 7h 7s")}, // three of a kind in a full house
        {"a pair of jacks, queens, kings or aces",
         "the pair",
         {K::HighPair},
         cards("Qh Qs Jh Th 4c"),
         cards("Jd Jc Qs Ks As")}, // one pair
        {"three to a royal flush, but not an ace and a 10 together",
         "those three",
         {K::ThreeToRoyal},
         cards("Jh Qh Kh 4h 8c"),
         cards("Tc Td Qs Ks As")}, // a pair of tens is no high pair
        {"four to a flush",
         "those four",
         {K::FourToFlush},
         cards("2c 6c 9c Kc 2d"),
         cards("2s Ts Js As 2h")}, // an ace and a 10 with the jack
        {"three to a royal flush with an ace and a 10",
         "those three",
         {K::ThreeToRoyalAceTen},
         cards("Ah Th Qh 3s 3c"),  // held before the pair of threes
         cards("As Ts Ks 5h 6h")}, // three spades, not four
        {"10 J Q K",
         "those four",
         {K::FourToOutsideStraight3},
         cards("Tc Th Jd Qs Kc"),
         cards("Ts Jd Qc Kh Th")}, // no ace
        {"a pair of tens or lower",
         "the pair",
         {K::LowPair},
         cards("2h 2s Kc Qd 7s"),
         cards("9s Ts Jd Qc 9h")}, // no king: the pair, not 9 10 J Q
        {"four in a row, open at both ends",
         "those four",
         {K::FourToOutsideStraight2, K::FourToOutsideStraight1, K::FourToOutsideStraight0},
         cards("5c 6h 7s 8d Ks"),
         cards("9s Td Jc Qh 2s")}, // no pair
        {"three to a straight flush, 3 points or more",
         "those three",
         {K::ThreeToStraightFlush2Ways2High, K::ThreeToStraightFlush3Ways1High,
          K::ThreeToStraightFlush1Way2High, K::ThreeToStraightFlush3Ways0High,
          K::ThreeToStraightFlush2Ways1High},
         cards("5h 6h 7h Ks As"),
         cards("Jd Qc Kh As 5s")}, // J Q K A: closed at the top
        {"A K Q J",
         "all four",
         {K::FourToInsideStraight4},
         cards("As Kc Qd Jh 3s"),
         cards("As 2s 3s Kd Qc")}, // A 2 3: 2 points
        {"Q J of one suit",
         "those two",
         {K::QueenJackSuited},
         cards("Qs Js 2d 7c 9h"),
         cards("Qs Js Kd 8c 3h")}, // no ace
        {"K Q or K J of one suit",
         "those two",
         {K::KingQueenOrJackSuited},
         cards("Kd Jd 3s 6c 8h"),
         cards("Qs Jd Ks 4c 7h")}, // Q J of mixed suits
        {"an ace with a king, queen or jack of its suit",
         "those two",
         {K::AceHighSuited},
         cards("Ac Qc 4d 7s 9h"),
         cards("Ks Qd As 6c 7h")}, // K Q of mixed suits
        {"four to a straight with three high cards: 9 J Q K, or a 10 with three of J Q K A",
         "those four",
         {K::FourToInsideStraight3},
         cards("9c Jh Qs Kd 2c"),
         cards("Ad Th Js Qc 3h")}, // the ace's suit has no high card
        {"K Q J of mixed suits",
         "those three",
         {K::KingQueenJackUnsuited},
         cards("Ks Qc Jd 7h 3s"),
         cards("8s Jd Qc Kh 3s")}, // 8 J Q K: no straight
        {"Q J of mixed suits",
         "those two",
         {K::QueenJackUnsuited},
         cards("Qd Jc 2s 5h 8s"),
         cards("Qs Jd Ac 5c 7h")}, // no king
        {"three to a straight flush, 2 points",
         "those three",
         {K::ThreeToStraightFlush2Ways0High, K::ThreeToStraightFlush1Way1High},
         cards("4h 6h 7h 2s Tc"),
         cards("Ks Qd 5h 6h 8h")}, // no jack
        {"K Q or K J of mixed suits",
         "those two",
         {K::KingQueenOrJackUnsuited},
         cards("Kc Qh 3s 5d 8d"),
         cards("Ks Qd 4h 6h 8h")}, // 4 6 8: 1 point
        {"an ace with a king, queen or jack of another suit",
         "those two",
         {K::AceHighUnsuited},
         cards("As Jd 3c 6h 8d"),
         cards("As Kd 5c 8h 9d")}, // A K: not K Q or K J
        {"10 J of one suit",
         "those two",
         {K::TenJackSuited},
         cards("Th Jh 3s 6c 8d"),
         cards("Th Jh 4c 7d 2s")}, // no ace
        {"one high card",
         "that card",
         {K::Jack, K::Queen, K::King, K::Ace},
         cards("Th Kh 4c 7d 2s"),
         cards("Th Jd 4c 7d 2s")}, // 10 J of mixed suits
        {"three to a straight flush, 1 point",
         "those three",
         {K::ThreeToStraightFlush1Way0High},
         cards("4h 7h 8h 2s Tc"),
         cards("Ts 4h 6h 8h 2c")}, // a 10 is no high card
        {"nothing of the above",
         "nothing: draw five",
         {K::Nothing},
         cards("2s 7s 8s 3d 6d"),
         cards("2h 4h 7h 9c Ts")}, // 2 4 7 make no straight
    };
    // The list is built once, on the first call, and shared by every later call.
    return rows;
}

} // namespace orvandel
