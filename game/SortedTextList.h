#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvandel {

// A hidden working list of the evaluator: two-digit texts kept in ascending text order, equal
// texts all kept, read and removed by position from 0. It never holds more than a hand.
// Each text is kept as its two characters packed first-character-high into 16 bits, so comparing
// the packed values is comparing the texts.
class SortedTextList {
public:
    static constexpr int kCapacity = 5;
    using Key = std::uint16_t;

    static constexpr Key keyOf(char first, char second) {
        return static_cast<Key>((static_cast<unsigned char>(first) << 8) |
                                static_cast<unsigned char>(second));
    }
    // The two-digit text of a number from 0 to 99 ("07", "13").
    static constexpr Key keyOf(int value) {
        return keyOf(static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10));
    }

    void clear() { size_ = 0; }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // Inserts a two-digit text at its sorted place.
    void insert(std::string_view text) {
        assert(text.size() == 2);
        insert(keyOf(text[0], text[1]));
    }
    void insert(Key item) {
        assert(size_ < kCapacity);
        int i = size_;
        while (i > 0 && item < items_[i - 1]) {
            items_[i] = items_[i - 1];
            --i;
        }
        items_[i] = item;
        ++size_;
    }

    void removeAt(int index) {
        assert(index >= 0 && index < size_);
        for (int i = index; i + 1 < size_; ++i)
            items_[i] = items_[i + 1];
        --size_;
    }

    Key key(int index) const {
        assert(index >= 0 && index < size_);
        return items_[index];
    }
    std::string text(int index) const {
        return {static_cast<char>(key(index) >> 8), static_cast<char>(key(index) & 0xff)};
    }
    int number(int index) const {
        return ((key(index) >> 8) - '0') * 10 + ((key(index) & 0xff) - '0');
    }

private:
    std::array<Key, kCapacity> items_{};
    int size_ = 0;
};

} // namespace orvandel
