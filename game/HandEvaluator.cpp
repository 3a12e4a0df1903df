/*
 * Classifies a five-card hand from card numbers 1 to 52. The card texts are turned into sorted
 * rank texts, ranks are compared at neighbouring positions, and the suit is tested from the sorted
 * card texts. Each test that holds overwrites the category, so the last test to hold decides.
 * Straight flush and royal flush are derived afterwards from the flush result and the straight
 * mark.
 */
#include "game/HandEvaluator.h"

namespace orvandel {

const std::array<std::string_view, kCategoryCount> kCategoryName{
    "No Win", "Jacks Or Better", "Two Pair",       "Three Of A Kind", "Straight",
    "Flush",  "Full House",      "Four Of A Kind", "Straight Flush",  "Royal Flush",
};

namespace {

// Reduces a card number to its rank the way the game always has: at most one of the three
// block tests fires for a number from 1 to 52.
int makeAllCards1To13(int rankValue) {
    // Example: card 45 fails the first two tests and becomes 6, while card 14 becomes 1 and then
    // stays below every later block.
    if (rankValue > 13 && rankValue <= 26)
        rankValue -= 13;
    if (rankValue > 26 && rankValue <= 39)
        rankValue -= 26;
    if (rankValue > 39 && rankValue <= 52)
        rankValue -= 39;
    return rankValue;
}

} // namespace

Evaluation classifyHand(SortedTextList& rankList, const SortedTextList& cardList) {
    Evaluation e;

    // Turn the card texts into rank texts in place. A reduced rank sorts before every card text
    // still waiting, so position i always holds the next card to convert.
    for (int i = 0; i < 5; ++i) {
        const int rankValue = rankList.number(i);
        rankList.removeAt(i);
        const int rank = makeAllCards1To13(rankValue);
        // Rank 6 becomes the text "06", so the leading zero keeps text order equal to numeric
        // order.
        const char text[2] = {static_cast<char>('0' + rank / 10),
                              static_cast<char>('0' + rank % 10)};
        rankList.insert(std::string_view(text, 2));
    }
    for (int i = 0; i < 5; ++i)
        e.handRanks[i] = static_cast<std::int16_t>(rankList.number(i));

    const auto L = [&rankList](int i) { return rankList.key(i); };
    const auto& R = e.handRanks;
    const auto eq = [&L](int a, int b) { return L(a) == L(b); };
    const auto eq3 = [&eq](int a, int b, int c) { return eq(a, b) && eq(b, c); };

    // Either a pair of ranks above 10 (J, Q, K), or R[1] == 1, which with ascending ranks means
    // two aces: 1,1,5,8,9 qualifies.
    if ((eq(3, 4) && R[4] > 10) || (eq(2, 3) && R[3] > 10) || (eq(1, 2) && R[2] > 10) ||
        (eq(0, 1) && R[1] > 10) || R[1] == 1)
        e.winningHand = JacksOrBetter;
    if ((eq(0, 1) && eq(3, 4)) || (eq(1, 2) && eq(3, 4)) || (eq(0, 1) && eq(2, 3)))
        e.winningHand = TwoPair;
    if (eq3(2, 3, 4) || eq3(1, 2, 3) || eq3(0, 1, 2))
        e.winningHand = ThreeOfAKind;
    if ((R[1] == R[0] + 1 && R[2] == R[1] + 1 && R[3] == R[2] + 1 && R[4] == R[3] + 1) ||
        (R[0] == 1 && R[1] == 10 && R[2] == 11 && R[3] == 12 && R[4] == 13)) {
        e.winningHand = Straight;
        e.straightFound = 1;
    }
    // Sorted card numbers lie in one suit block only when the lowest and the highest do:
    // 14,17,20,22,26 fits "14" to "26".
    const auto c0 = cardList.key(0);
    const auto c4 = cardList.key(4);
    const auto between = [c0, c4](const char* low, const char* high) {
        return c0 >= SortedTextList::keyOf(low[0], low[1]) &&
               c4 <= SortedTextList::keyOf(high[0], high[1]);
    };
    if (between("40", "52") || between("27", "39") || between("14", "26") || between("01", "13"))
        e.winningHand = Flush;
    if ((eq3(2, 3, 4) && eq(0, 1)) || (eq(3, 4) && eq3(0, 1, 2)))
        e.winningHand = FullHouse;
    // In ascending ranks, four equal ones fill either positions 1 to 4 or positions 0 to 3.
    if (eq3(1, 2, 3) && eq(3, 4))
        e.winningHand = FourOfAKind;
    else if (eq3(0, 1, 2) && eq(2, 3))
        e.winningHand = FourOfAKind;
    if (e.winningHand == Flush && e.straightFound == 1)
        e.winningHand = StraightFlush;
    // Only the ace-high straight has rank 1 first and 13 last.
    if (R[0] == 1 && e.winningHand == StraightFlush && R[4] == 13)
        e.winningHand = RoyalFlush;
    return e;
}

int classifyCards(const std::array<int, 5>& cards) {
    SortedTextList ranks;
    SortedTextList flush;
    for (int card : cards) {
        // Both lists start with the same texts, and classifyHand rewrites ranks in place.
        ranks.insert(SortedTextList::keyOf(card));
        flush.insert(SortedTextList::keyOf(card));
    }
    return classifyHand(ranks, flush).winningHand;
}

} // namespace orvandel
