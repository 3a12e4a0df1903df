// Writes the help's strategy page: the page's text with the strategy list filled in as a table
// (an example hand for each row) and the list's return beside the return of perfect play, both
// worked out from every deal of a fresh deck.
//
//   make-strategy-page TEMPLATE OUTPUT
//
// In TEMPLATE, the line "<!-- strategy table -->" becomes the table, and @STRATEGY_RETURN@ and
// @PERFECT_RETURN@ become the two returns ("96.8030 %").
#include "analysis/PayTableReturn.h"
#include "analysis/Strategy.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

using namespace orvandel;

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string percent(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f %%", value * 100);
    return text;
}

// The five cards of a hand: those held in bold, red suits in red; those drawn in grey.
std::string handCells(const std::array<int, 5>& hand, unsigned held) {
    std::string cells;
    for (int i = 0; i < 5; ++i) {
        const bool red = suitOf(hand[i]) == Suit::Hearts || suitOf(hand[i]) == Suit::Diamonds;
        std::string card = cardText(hand[i]);
        if ((held >> i) & 1U)
            card = red ? "<b><span class=\"red\">" + card + "</span></b>" : "<b>" + card + "</b>";
        else
            card = "<span class=\"drawn\">" + card + "</span>";
        cells += (i == 0 ? "" : " ") + card;
    }
    return cells;
}

std::string table(const std::vector<StrategyRow>& rows) {
    std::string html = "<table class=\"grid\" cellspacing=\"0\">\n"
                       "<tr><th></th><th>Your hand has</th><th>Hold</th>"
                       "<th>For example (held cards in bold)</th></tr>\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StrategyRow& row = rows[i];
        html += i % 2 == 1 ? "<tr class=\"band\">" : "<tr>";
        html += "<td>" + std::to_string(i + 1) + "</td><td>" + std::string(row.hand) + "</td><td>" +
                std::string(row.hold) + "</td><td class=\"hand\">" +
                handCells(row.example, strategyHold(row.example).mask) + "</td></tr>\n";
    }
    return html + "</table>\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: make-strategy-page TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "make-strategy-page: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string page = buffer.str();
    const std::string marker = "<!-- strategy table -->\n";
    if (page.find(marker) == std::string::npos) {
        std::cerr << "make-strategy-page: " << argv[1] << " has no strategy table marker\n";
        return 1;
    }
    const auto& rows = strategyRows();
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 2U));
    const StrategyFigures figures =
        playStrategy(rows, PayTableReturn(), gamePayTable(), threads, 0);
    replaceAll(page, marker, table(rows));
    replaceAll(page, "@STRATEGY_RETURN@", percent(figures.strategyReturn));
    replaceAll(page, "@PERFECT_RETURN@", percent(figures.perfectReturn));

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << page;
    out.close();
    if (!out) {
        std::cerr << "make-strategy-page: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
