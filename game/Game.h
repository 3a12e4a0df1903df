#pragma once

#include "game/Cards.h"
#include "game/ControlState.h"
#include "game/GameStats.h"
#include "game/HandEvaluator.h"
#include "game/Interfaces.h"
#include "game/SavedGameRecord.h"
#include "game/SortedTextList.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvandel {

inline constexpr int kMinBet = 5;
inline constexpr int kMaxBet = 100;
inline constexpr int kBetStep = 5;
inline constexpr std::int32_t kStartingTotal = 1000;
// A draw that finds fewer cards than this in the deck shuffles first.
inline constexpr int kReshuffleBelow = 10;

inline constexpr const char* kDealtTag = "dealt";
inline constexpr const char* kHeldCaption = "Held";
inline constexpr const char* kHoldCaption = "Hold";
inline constexpr const char* kHoldToolTip = "Hold this card";
inline constexpr const char* kDiscardToolTip = "Discard this card";
inline constexpr const char* kGameOverMessage = "Game Over";

// The variables of a game in play.
struct GameState {
    std::int32_t Total = 0;
    GameStats Stats;
    std::int32_t Bet = kMinBet;
    std::array<std::int16_t, kDeckSize + 1> CardDealt{}; // indexed 1 to 52; element 0 unused
    std::int16_t CardsLeft = kDeckSize;
    std::int16_t DrawnCard = 0;
    std::array<std::int16_t, kHandSize> Card{}; // Card1 to Card5
    std::string CardText;
    std::int16_t WinningHand = NoWin;
    std::int16_t StraightFound = 0;
};

// The game: the game state and the main window's control state, changed step by step by
// the game's procedures. It owns no window; what it cannot do itself (a message box) it asks of
// the MessageSink it is given. Both collaborators must outlive the game.
class Game {
public:
    Game(RandomGenerator& random, MessageSink& messages);

    const GameState& state() const { return state_; }
    const ControlState& controls() const { return controls_; }

    // The main window's load steps that belong to the game: the bet is set to 5 and the first
    // game starts.
    void Load();

    // What the player can do.
    void NewGame();
    void Deal();                  // first deal or draw, as the tag of btnDeal says
    void CardClick(int position); // Card1Click to Card5Click, position 1 to 5
    void IncreaseBet();
    void DecreaseBet();
    // The largest and the smallest stake in one step, as the bet buttons pressed until they
    // disable would set them; nothing while the buttons are disabled.
    void MaximumBet();
    void MinimumBet();
    void ToggleTips();

    // The game as a saved game records it. Saving changes nothing.
    SavedGameRecord SaveRecord() const;
    // Continues a saved game. The record must have passed the saved-game checks (a readable deck,
    // tags the program writes). A restored hand shows the captions, tool tips and enabled states
    // that the first deal and the hold toggle give it.
    void OpenRecord(const SavedGameRecord& record);

    bool awaitingDraw() const { return controls_.btnDeal.tag == kDealtTag; }
    // Whether the next draw shuffles a fresh deck before it replaces any card.
    bool drawShufflesFirst() const { return state_.CardsLeft < kReshuffleBelow; }
    // Whether the card at a position (1 to 5) is held for the draw.
    bool isHeld(int position) const;
    // The held cards as a mask: bit 0 for position 1, up to bit 4 for position 5.
    unsigned heldMask() const;

    // The hidden working lists of the evaluator, for inspection.
    const SortedTextList& lstHand1() const { return lstHand1_; }
    const SortedTextList& lstFlush1() const { return lstFlush1_; }
    const SortedTextList& lstFlush() const { return lstFlush_; }

    // Test support: places the game in a given state, as a restored game would.
    GameState& mutableStateForTest() { return state_; }

private:
    // The steps of the procedures above; only the game takes them.
    void ShuffleTheDeck();
    void DealCard(int position); // DealCard1 to DealCard5, position 1 to 5
    void SetTotal();
    void SetBet();
    void SetBtnIncreaseAndBtnDecrease();
    void EnableBtnCardsAndMnuCards();
    void DisableBtnCardsAndMnuCards();
    void ClearLabelsAndUncheckMenus();
    void ResetWinningHandLabels();
    void HighlightWinningHandLabel();
    void PadWithLeadingZero();
    void IsItAWinner();
    void FirstDealHand();
    void Pay();

    void firstDeal();
    void draw();
    void shuffleKeepingTableCardsOut();
    void applyEvaluation(const Evaluation& e);
    void setDealCaptions(const std::string& caption);
    void setSaveGameEnabled(bool enabled);
    void showCard(int position, int pictureNumber);
    void setHeld(int position, bool held);

    RandomGenerator& random_;
    MessageSink& messages_;
    GameState state_;
    ControlState controls_;
    SortedTextList lstHand1_, lstFlush1_, lstHand2_, lstFlush_;
};

} // namespace orvandel
