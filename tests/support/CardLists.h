#pragma once

#include "analysis/FastEvaluator.h"
#include "game/CardCodes.h"

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace orvandel::test {

// The card numbers of a list of codes separated by spaces ("As Td 7c"), in the list's order.
inline std::vector<int> cards(const QString& codes) {
    std::vector<int> result;
    for (const QString& code : codes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto card = cardFromCode(code.toStdString());
        if (!card)
            throw std::invalid_argument("bad card code in a test row");
        result.push_back(*card);
    }
    return result;
}

inline CardSet toSet(const std::vector<int>& list) {
    CardSet set = 0;
    for (int card : list)
        set |= cardBit(card);
    return set;
}

} // namespace orvandel::test
