#!/usr/bin/env python3
"""Writes the seed corpus of the file-format fuzzers.

The files are laid out here from the record layouts alone, independent of the C++ encoders, so
the replay test also checks that the decoders read files made elsewhere. Saved games are named
valid-*.opg (the game can go on from them) and bad-*.opg (damaged, must be rejected); high-score
files valid-*.bin (ten whole records) and short-*.bin (cut short). The games to play on from are
saved games that open, followed by a script (see fuzz/PlaySavedGame.h). Run it from anywhere; it
rewrites the corpus folders beside it.
"""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent


def saved_game(bet=25, total=1234, stats=None, dealt=(), cards_left=None, cards=(3, 17, 30, 45, 52),
               winning_hand=0, tips_on=0, deal_tag=b"", hold_tags=(b"0",) * 5, size=640):
    stats = stats if stats is not None else [0] * 110
    flags = [0] * 52
    for n in dealt:
        flags[n - 1] = 1
    if cards_left is None:
        cards_left = 52 - sum(flags)
    data = struct.pack("<ii", bet, total)
    data += struct.pack("<110h", *stats)
    data += struct.pack("<52h", *flags)
    data += struct.pack("<h5hhh", cards_left, *cards, winning_hand, tips_on)
    assert len(data) == 348
    for text in (deal_tag, *hold_tags):
        data += struct.pack("<H", len(text)) + text
    data = data.ljust(640, b"\0")
    return data[:size] if size <= 640 else data + b"\xa5" * (size - 640)


def stats_of_two_games():
    stats = [0] * 110
    # game 1: 12 hands, 3 jacks or better, 1 two pair; game 2: 40 hands, 1 flush
    for row, value in ((1, 12), (2, 3), (3, 1), (11, 4)):
        stats[row - 1] = value
    for row, value in ((1, 40), (6, 1), (11, 1)):
        stats[11 + row - 1] = value
    return stats


HAND = (3, 17, 30, 45, 52)
DEALT = HAND + (1, 8, 9, 20, 33, 40)


def saved_games():
    yield "valid-awaiting-draw", saved_game(dealt=DEALT, deal_tag=b"dealt", tips_on=1, winning_hand=2,
                                            hold_tags=(b"0", b"1", b"0", b"0", b"1"),
                                            stats=stats_of_two_games())
    yield "valid-ready-to-deal", saved_game(dealt=DEALT, winning_hand=1, bet=100, total=56789,
                                            stats=stats_of_two_games())
    yield "valid-game-over", saved_game(dealt=DEALT, bet=5, total=0)
    yield "valid-draw-empty-deck", saved_game(dealt=range(1, 53), deal_tag=b"dealt",
                                              hold_tags=(b"1",) * 5)
    yield "valid-long-file", saved_game(dealt=DEALT, size=700, tips_on=7)

    yield "bad-empty", b""
    yield "bad-short", saved_game(dealt=DEALT, size=300)
    yield "bad-cut-in-tags", saved_game(dealt=DEALT, deal_tag=b"dealt", size=369)
    yield "bad-tag-past-record", saved_game(dealt=DEALT, deal_tag=b"x" * 300)
    yield "bad-deal-tag", saved_game(dealt=DEALT, deal_tag=b"deal")
    yield "bad-hold-tag", saved_game(dealt=DEALT, deal_tag=b"dealt", hold_tags=(b"0", b"", b"0", b"0", b"0"))
    yield "bad-held-before-deal", saved_game(dealt=DEALT, hold_tags=(b"1",) + (b"0",) * 4)
    yield "bad-bet", saved_game(dealt=DEALT, bet=101)
    yield "bad-category", saved_game(dealt=DEALT, winning_hand=10)
    good = saved_game(dealt=DEALT)
    yield "bad-dealt-flag", good[:228] + struct.pack("<h", 2) + good[230:]  # card 1 marked 2
    yield "bad-cards-left", saved_game(dealt=DEALT, cards_left=40)
    yield "bad-card-number", saved_game(dealt=DEALT, cards=(0, 17, 30, 45, 52))
    yield "bad-deck-too-small", saved_game(dealt=range(1, 50))
    yield "bad-card-twice", saved_game(dealt=DEALT, deal_tag=b"dealt", cards=(3, 3, 30, 45, 52))
    yield "bad-card-in-deck", saved_game(dealt=DEALT[1:], deal_tag=b"dealt")
    negative = [0] * 110
    negative[50] = -1
    yield "bad-negative-counter", saved_game(dealt=DEALT, stats=negative)


# One byte per step of a script, as fuzz/PlaySavedGame.h numbers them.
STEPS = {"1": 0, "2": 1, "3": 2, "4": 3, "5": 4, "d": 5, "+": 6, "-": 7, "n": 8, "t": 9, "s": 10}


def play(game, steps, picks=None):
    """A saved game padded to its 640 bytes, the steps, then the picks of the deck: each pick
    takes the k-th card still in the deck, and the deck reads them from the end backwards. By
    default every deal and draw finds five picks of the lowest card still in the deck; picks a
    draw leaves over play on as clicks on card 1."""
    steps = steps.split()
    if picks is None:
        picks = (0,) * (5 * steps.count("d"))
    return game.ljust(640, b"\0") + bytes(STEPS[step] for step in steps) + bytes(reversed(picks))


def games_to_play():
    five_left = [n for n in range(1, 53) if n not in (2, 7, 20, 33, 51)]
    yield "five-cards-left", play(saved_game(dealt=five_left), "d 1 3 d d 2 d s d")
    yield "no-credit", play(saved_game(dealt=DEALT, total=0, bet=7), "d 2 2 d d n d")
    yield "bet-off-the-steps", play(saved_game(dealt=DEALT, bet=7),
                                    " ".join(["+"] * 20 + ["-"] * 20 + ["s", "d", "-", "d", "+"]))
    yield "draw-from-empty-deck", play(saved_game(dealt=range(1, 53), deal_tag=b"dealt",
                                                  hold_tags=(b"1", b"0", b"1", b"0", b"0")),
                                       "4 1 d s t d t 5 s d")
    # A royal flush in spades (cards 1, 10, 11, 12, 13) from a full deck, held and drawn at a credit
    # near the limit, with the counters of the game near theirs.
    full = [32767] * 11 + [0] * 99
    yield "royal-at-the-credit-limit", play(saved_game(total=2147483000, bet=100, stats=full),
                                            "t d 1 2 3 4 5 d s", picks=(0, 8, 8, 8, 8))
    yield "tips-awaiting-draw", play(saved_game(dealt=DEALT, deal_tag=b"dealt", tips_on=1,
                                                hold_tags=(b"0", b"1", b"0", b"0", b"1"),
                                                stats=stats_of_two_games()), "s 2 d t d n t d")


def high_score_record(score, name, filler=b"\0\0\0"):
    return struct.pack("<i", score) + name.ljust(25, b" ")[:25] + filler


def high_score_files():
    defaults = high_score_record(1000, b"Anonymous") * 10
    yield "valid-defaults", defaults
    scores = (9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500, 1200)
    names = (b"Jos\xe9", b"\x80uro", b"A" * 25, b"", b"?ukasz", b"Zo\xeb", b"\x81\x8d\x8f\x90\x9d",
             b"Anonymous", b"Ann  ", b"Bob")
    yield "valid-played", b"".join(high_score_record(s, n, b"\x7f\x00\xff") for s, n in zip(scores, names))
    yield "valid-low-record-4", b"".join(
        high_score_record(700 if i == 3 else 1000 + 100 * (9 - i), b"Player %d" % (i + 1)) for i in range(10))
    yield "valid-longer-file", defaults + b"trailing bytes"
    yield "short-empty", b""
    yield "short-three-and-a-half", defaults[:100]
    yield "short-last-filler", defaults[:319]


def write(folder, extension, files):
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        old.unlink()
    for name, data in files:
        (folder / (name + extension)).write_bytes(data)


if __name__ == "__main__":
    write(HERE / "corpus" / "saved_game", ".opg", saved_games())
    write(HERE / "corpus" / "high_scores", ".bin", high_score_files())
    write(HERE / "corpus" / "play_saved_game", ".opg", games_to_play())
