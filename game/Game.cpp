/*
 * Plays a draw-poker game in which the tag of the Deal button picks the next step. An empty tag
 * makes Deal a first deal, which deals five cards and charges the bet. The dealt tag makes Deal a
 * draw, which replaces the cards not held, classifies the hand through the sorted text lists and
 * pays. Each step writes both the game state and the control state, and the enabled flags in the
 * control state decide which player actions take effect. Saving copies the state and tags into a
 * record, and opening one rebuilds the controls from those tags.
 */
#include "game/Game.h"

#include <cassert>
#include <limits>

namespace orvandel {

namespace {

// Adds to the credit, stopping at the limits of its type instead of wrapping.
std::int32_t saturatingAdd(std::int32_t a, std::int64_t b) {
    // The sum is widened to 64 bits so it cannot overflow itself. For example, 2147483600 plus a
    // pay of 500 gives 2147484100, which clamps to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

// The opening display of a new game: ace, king, queen, jack and ten of spades.
constexpr std::array<int, 5> kOpeningPictures{1, 13, 12, 11, 10};

} // namespace

Game::Game(RandomGenerator& random, MessageSink& messages) : random_(random), messages_(messages) {}

void Game::Load() {
    // The bet is set before NewGame so that SetBtnIncreaseAndBtnDecrease inside it sees 5 and
    // enables only the increase button.
    state_.Bet = kMinBet;
    NewGame();
}

void Game::NewGame() {
    // Shows the opening pictures in place of any hand. state_.Card itself is not cleared.
    for (int position = 1; position <= kHandSize; ++position)
        showCard(position, kOpeningPictures[position - 1]);
    ResetWinningHandLabels();
    // An empty tag makes the next Deal a first deal.
    controls_.btnDeal.tag.clear();
    for (auto& button : controls_.btnCard)
        button.tag = '0';
    controls_.mnuTips.enabled = true;
    DisableBtnCardsAndMnuCards();
    ClearLabelsAndUncheckMenus();
    // The holds of an abandoned hand go with it, from the hold buttons' captions too.
    for (int position = 1; position <= kHandSize; ++position)
        setHeld(position, false);
    // The credit goes back to 1000, whatever was left.
    state_.Total = kStartingTotal;
    SetTotal();
    ShuffleTheDeck();
    controls_.btnDeal.enabled = true;
    controls_.mnuDeal.enabled = true;
    // An abandoned hand must not keep saying "Draw"; the stored "&Deal" of start-up stays.
    if (controls_.btnDeal.caption == "Draw")
        setDealCaptions("Deal");
    SetBtnIncreaseAndBtnDecrease();
    state_.Stats.shiftForNewGame();
    // Nothing is dealt yet, so saving stays off until the first deal.
    setSaveGameEnabled(false);
}

void Game::ShuffleTheDeck() {
    // A shuffle is only bookkeeping: every flag is cleared and the count reset to 52, and DealCard
    // later picks at random among the unflagged cards.
    random_.reseed();
    state_.CardDealt.fill(0);
    state_.CardsLeft = kDeckSize;
}

void Game::shuffleKeepingTableCardsOut() {
    ShuffleTheDeck();
    // The cards on the table stay out of the fresh deck, so a replacement can never be a card
    // that is already in the hand.
    for (std::int16_t card : state_.Card) {
        // The range check skips the zeros of a hand never dealt. The flag check keeps a table card
        // that appears twice from lowering the count twice.
        if (card >= 1 && card <= kDeckSize && state_.CardDealt[card] == 0) {
            state_.CardDealt[card] = 1;
            --state_.CardsLeft;
        }
    }
}

void Game::DealCard(int position) {
    assert(position >= 1 && position <= kHandSize);
    // Play never reaches an empty deck (a draw shuffles below 10 cards, a first deal finds at
    // least 5); should the count ever disagree, a fresh deck beats dealing a card twice.
    if (state_.CardsLeft <= 0 || state_.CardsLeft > kDeckSize)
        shuffleKeepingTableCardsOut();
    // Every undealt card has the same chance: pick the k-th of the undealt cards.
    auto k = static_cast<int>(random_.below(static_cast<std::uint32_t>(state_.CardsLeft)));
    // Walks the flags and counts k down on each undealt card. With cards 1 and 2 dealt and k = 2,
    // it passes cards 3 and 4 and stops at card 5.
    int card = 1;
    for (; card <= kDeckSize; ++card) {
        if (state_.CardDealt[card] == 0 && k-- == 0)
            break;
    }
    // Here fewer cards are flagged as undealt than CardsLeft says. The reshuffle makes the count
    // and the flags agree, so the second call finds its card.
    if (card > kDeckSize) { // the flags disagree with the count
        shuffleKeepingTableCardsOut();
        DealCard(position);
        return;
    }
    // The card goes into Card before its flag is set. PadWithLeadingZero then turns DrawnCard into
    // CardText, which firstDeal and draw add to the evaluator's lists.
    state_.DrawnCard = static_cast<std::int16_t>(card);
    showCard(position, card);
    state_.Card[position - 1] = state_.DrawnCard;
    state_.CardDealt[card] = 1;
    --state_.CardsLeft;
    PadWithLeadingZero();
}

void Game::Deal() {
    // Deal does nothing while the button is disabled after Game Over.
    if (!controls_.btnDeal.enabled)
        return;
    if (controls_.btnDeal.tag.empty())
        firstDeal();
    else
        draw();
}

void Game::firstDeal() {
    // All four lists start empty for each hand. The Tips evaluation reads only what this deal
    // adds, and draw fills the other two.
    lstHand1_.clear();
    lstFlush1_.clear();
    lstHand2_.clear();
    lstFlush_.clear();
    ResetWinningHandLabels();
    state_.WinningHand = NoWin;
    state_.StraightFound = 0;
    EnableBtnCardsAndMnuCards();
    controls_.btnIncreaseEnabled = false;
    controls_.btnDecreaseEnabled = false;
    controls_.mnuTips.enabled = false;
    for (auto& button : controls_.btnCard) {
        button.toolTip = kHoldToolTip;
        button.caption = kHoldCaption;
    }
    controls_.btnDeal.tag = kDealtTag;
    // Tips is read once here; the menu was disabled just above, so it cannot change during the
    // hand.
    const bool tips = controls_.mnuTips.checked;
    for (int position = 1; position <= kHandSize; ++position) {
        DealCard(position);
        if (tips) {
            lstHand1_.insert(state_.CardText);
            lstFlush1_.insert(state_.CardText);
        }
    }
    // With Tips on, the dealt hand is classified and its pay line lit as a hint. draw classifies
    // again from its own lists.
    if (tips) {
        FirstDealHand();
        HighlightWinningHandLabel();
    }
    // The stake is charged after dealing and clamped rather than wrapped. A credit of 3 with a bet
    // of 5 leaves -2.
    state_.Total = saturatingAdd(state_.Total, -static_cast<std::int64_t>(state_.Bet));
    SetTotal();
    setDealCaptions("Draw");
    ClearLabelsAndUncheckMenus();
    setSaveGameEnabled(true);
}

void Game::draw() {
    for (auto& label : controls_.lblCard)
        label.enabled = false;
    DisableBtnCardsAndMnuCards();
    controls_.mnuTips.enabled = true;
    ResetWinningHandLabels();
    SetBtnIncreaseAndBtnDecrease();
    // With the tag cleared, the next Deal is a first deal and CardClick ignores clicks.
    controls_.btnDeal.tag.clear();
    // Checked before any card is replaced, when fewer than 10 are left. Every table card, held or
    // not, stays flagged, so no replacement repeats one.
    if (drawShufflesFirst())
        shuffleKeepingTableCardsOut();
    for (int position = 1; position <= kHandSize; ++position) {
        if (!isHeld(position)) {
            DealCard(position);
        } else {
            // A held card keeps its number, but its text still goes into the lists, so the
            // evaluator sees all five cards.
            state_.CardText = twoDigitText(state_.Card[position - 1]);
        }
        lstHand2_.insert(state_.CardText);
        lstFlush_.insert(state_.CardText);
    }
    // The hold tags are reset only after the loop because isHeld reads them inside it. The labels
    // and button captions keep saying Held until the next first deal.
    for (auto& button : controls_.btnCard)
        button.tag = '0';
    IsItAWinner();
    Pay();
    state_.Stats.increment(GameStats::kHandsDealtRow, 1);
    // A credit below 1 ends play. Deal stays disabled until NewGame or OpenRecord enables it.
    if (state_.Total < 1) {
        DisableBtnCardsAndMnuCards();
        controls_.btnDeal.enabled = false;
        controls_.mnuDeal.enabled = false;
        messages_.showMessage(kGameOverMessage);
    }
    setDealCaptions("Deal");
    setSaveGameEnabled(true);
}

SavedGameRecord Game::SaveRecord() const {
    SavedGameRecord r;
    r.Bet = state_.Bet;
    r.Total = state_.Total;
    r.Stats = state_.Stats.counters();
    // The record's deck array is 0-based while CardDealt is indexed 1 to 52, hence the shift by
    // one.
    for (int card = 1; card <= kDeckSize; ++card)
        r.CardDealt[card - 1] = state_.CardDealt[card];
    r.CardsLeft = state_.CardsLeft;
    r.Card = state_.Card;
    r.WinningHand = state_.WinningHand;
    r.TipsOn = controls_.mnuTips.checked ? 1 : 0;
    r.DealTag = controls_.btnDeal.tag;
    for (int i = 0; i < kHandSize; ++i)
        r.HoldTag[i] = controls_.btnCard[i].tag;
    return r;
}

void Game::OpenRecord(const SavedGameRecord& r) {
    state_.Bet = r.Bet;
    state_.Total = r.Total;
    state_.Stats.counters() = r.Stats;
    for (int card = 1; card <= kDeckSize; ++card)
        state_.CardDealt[card] = r.CardDealt[card - 1];
    state_.CardsLeft = r.CardsLeft;
    state_.Card = r.Card;
    state_.WinningHand = r.WinningHand;
    controls_.mnuTips.checked = r.TipsOn == 1;
    controls_.btnDeal.tag = r.DealTag;
    for (int i = 0; i < kHandSize; ++i)
        controls_.btnCard[i].tag = r.HoldTag[i];

    SetBet();
    SetTotal();
    SetBtnIncreaseAndBtnDecrease();
    for (int position = 1; position <= kHandSize; ++position)
        showCard(position, state_.Card[position - 1]);
    ResetWinningHandLabels();
    // dealt means the record was saved between a first deal and its draw.
    const bool dealt = awaitingDraw();
    // The saved category is lit only where it still applies: after a draw (empty tag), or mid-hand
    // with Tips on. It is reset to NoWin below, so a later draw starts a fresh evaluation.
    if ((dealt && controls_.mnuTips.checked) || controls_.btnDeal.tag.empty())
        HighlightWinningHandLabel();
    controls_.btnDeal.enabled = true;
    controls_.mnuDeal.enabled = true;
    lstHand1_.clear();
    lstFlush1_.clear();
    lstHand2_.clear();
    lstFlush_.clear();
    state_.WinningHand = NoWin;
    state_.StraightFound = 0;
    for (int position = 1; position <= kHandSize; ++position) {
        // Rewrites captions, tool tips and menu checks from each hold tag. isHeld counts any tag
        // other than "0" as held, and setHeld then stores it as '1'.
        setHeld(position, isHeld(position));
        controls_.lblCard[position - 1].enabled = true;
    }
    if (dealt)
        EnableBtnCardsAndMnuCards();
    else
        DisableBtnCardsAndMnuCards();
    // A restored hand looks as the first deal left it, so its stake cannot change before the
    // draw and the Deal button says what it will do.
    setDealCaptions(dealt ? "Draw" : "Deal");
    // Tips can change only between hands.
    controls_.mnuTips.enabled = !dealt;
    if (dealt) {
        controls_.btnIncreaseEnabled = false;
        controls_.btnDecreaseEnabled = false;
    }
    setSaveGameEnabled(true);
}

void Game::CardClick(int position) {
    assert(position >= 1 && position <= kHandSize);
    if (controls_.btnDeal.tag != kDealtTag)
        return;
    // Toggles by the label caption, not the tag: an empty caption means the card is not held, so
    // the click holds it.
    setHeld(position, controls_.lblCard[position - 1].caption.empty());
}

bool Game::isHeld(int position) const {
    assert(position >= 1 && position <= kHandSize);
    return controls_.btnCard[position - 1].tag != "0";
}

unsigned Game::heldMask() const {
    unsigned mask = 0;
    for (int position = 1; position <= kHandSize; ++position)
        mask |= isHeld(position) ? 1u << (position - 1) : 0u;
    return mask;
}

void Game::setHeld(int position, bool held) {
    auto& label = controls_.lblCard[position - 1];
    auto& button = controls_.btnCard[position - 1];
    auto& item = controls_.mnuCard[position - 1];
    label.caption = held ? kHeldCaption : "";
    button.tag = held ? '1' : '0';
    item.checked = held;
    button.caption = held ? kHeldCaption : kHoldCaption;
    button.toolTip = held ? kDiscardToolTip : kHoldToolTip;
}

void Game::IncreaseBet() {
    if (!controls_.btnIncreaseEnabled)
        return;
    controls_.btnDecreaseEnabled = true;
    state_.Bet += kBetStep;
    // From 95, one step reaches 100 and disables the increase button. A restored bet off the steps
    // of five, such as 98, goes to 103 and is clamped to 100.
    if (state_.Bet >= kMaxBet) {
        state_.Bet = kMaxBet;
        controls_.btnIncreaseEnabled = false;
    }
    SetBet();
}

void Game::DecreaseBet() {
    if (!controls_.btnDecreaseEnabled)
        return;
    controls_.btnIncreaseEnabled = true;
    state_.Bet -= kBetStep;
    // A restored bet of 7 goes to 2 and is clamped to 5.
    if (state_.Bet <= kMinBet) {
        state_.Bet = kMinBet;
        controls_.btnDecreaseEnabled = false;
    }
    SetBet();
}

// The loop ends because each IncreaseBet either raises the bet by 5 or disables the button once
// the bet reaches 100.
void Game::MaximumBet() {
    while (controls_.btnIncreaseEnabled)
        IncreaseBet();
}

void Game::MinimumBet() {
    while (controls_.btnDecreaseEnabled)
        DecreaseBet();
}

void Game::ToggleTips() {
    if (!controls_.mnuTips.enabled)
        return;
    controls_.mnuTips.checked = !controls_.mnuTips.checked;
}

void Game::SetTotal() {
    controls_.txtTotal = std::to_string(state_.Total);
}

void Game::SetBet() {
    controls_.txtBet = std::to_string(state_.Bet);
}

void Game::SetBtnIncreaseAndBtnDecrease() {
    // Both flags come from the bet alone, so a restored bet of 3 leaves only the increase button
    // enabled.
    controls_.btnDecreaseEnabled = state_.Bet > kMinBet;
    controls_.btnIncreaseEnabled = state_.Bet < kMaxBet;
}

void Game::EnableBtnCardsAndMnuCards() {
    for (int i = 0; i < kHandSize; ++i) {
        controls_.btnCard[i].enabled = true;
        controls_.mnuCard[i].enabled = true;
    }
}

void Game::DisableBtnCardsAndMnuCards() {
    for (int i = 0; i < kHandSize; ++i) {
        controls_.btnCard[i].enabled = false;
        controls_.mnuCard[i].enabled = false;
    }
}

// Clears the hold labels and menu checks but leaves the button tags and captions to the caller.
void Game::ClearLabelsAndUncheckMenus() {
    for (int i = 0; i < kHandSize; ++i) {
        controls_.lblCard[i].caption.clear();
        controls_.lblCard[i].enabled = true;
        controls_.mnuCard[i].checked = false;
    }
}

void Game::ResetWinningHandLabels() {
    controls_.payLabelHighlighted.fill(false);
}

void Game::HighlightWinningHandLabel() {
    // Only JacksOrBetter to RoyalFlush light a label, so NoWin or any category outside that range
    // never indexes the ten-entry array.
    if (state_.WinningHand >= JacksOrBetter && state_.WinningHand <= RoyalFlush)
        controls_.payLabelHighlighted[state_.WinningHand] = true;
}

void Game::PadWithLeadingZero() {
    state_.CardText = twoDigitText(state_.DrawnCard);
}

void Game::applyEvaluation(const Evaluation& e) {
    state_.WinningHand = static_cast<std::int16_t>(e.winningHand);
    state_.StraightFound = static_cast<std::int16_t>(e.straightFound);
}

void Game::IsItAWinner() {
    state_.WinningHand = NoWin;
    state_.StraightFound = 0;
    // Classifies the hand from the lists that draw has just filled.
    applyEvaluation(classifyHand(lstHand2_, lstFlush_));
}

void Game::FirstDealHand() {
    applyEvaluation(classifyHand(lstHand1_, lstFlush1_));
}

void Game::Pay() {
    HighlightWinningHandLabel();
    const int category = state_.WinningHand;
    // The pay is the bet times the category's factor, added on top of the stake already charged at
    // the first deal. The product is formed in 64 bits before the clamped add.
    if (category >= JacksOrBetter && category <= RoyalFlush) {
        state_.Total = saturatingAdd(state_.Total,
                                     static_cast<std::int64_t>(state_.Bet) * kPayFactor[category]);
        state_.Stats.increment(GameStats::rowOfCategory(category), 1);
        state_.Stats.increment(GameStats::kTotalWinsRow, 1);
    }
    SetTotal();
}

void Game::setDealCaptions(const std::string& caption) {
    controls_.btnDeal.caption = caption;
    controls_.mnuDeal.caption = caption;
}

void Game::setSaveGameEnabled(bool enabled) {
    controls_.mnuSaveGameEnabled = enabled;
    controls_.toolbarSaveGameEnabled = enabled;
}

void Game::showCard(int position, int pictureNumber) {
    // Only the picture number is recorded; the caller sets state_.Card separately.
    controls_.imgCard[position - 1] = pictureNumber;
}

} // namespace orvandel
