#pragma once

#include <array>
#include <cassert>
#include <string>
#include <string_view>

namespace orvandel {

// A hidden working list of the evaluator: two-digit texts kept in ascending text order,
// equal texts all kept, read and removed by position from 0. It never holds more than a hand.
class SortedTextList {
public:
    static constexpr int kCapacity = 5;
    using Text = std::array<char, 2>;

    void clear() { size_ = 0; }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // Inserts a two-digit text at its sorted place.
    void insert(std::string_view text) {
        assert(text.size() == 2 && size_ < kCapacity);
        const Text item{text[0], text[1]};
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

    const Text& at(int index) const {
        assert(index >= 0 && index < size_);
        return items_[index];
    }
    std::string text(int index) const { return {at(index).data(), 2}; }
    int number(int index) const { return (at(index)[0] - '0') * 10 + (at(index)[1] - '0'); }

private:
    std::array<Text, kCapacity> items_{};
    int size_ = 0;
};

} // namespace orvandel
