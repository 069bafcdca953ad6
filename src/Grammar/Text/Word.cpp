#include "Grammar/Text/Word.hpp"

#include <algorithm>

namespace grammar {
namespace {

/// Gives up one share. A sole owner has nobody to race with, and skips the costly write.
bool wasLastOwner(std::atomic<std::uint32_t>& owners) {
    return owners.load(std::memory_order_acquire) == 1 || owners.fetch_sub(1, std::memory_order_acq_rel) == 1;
}

}  // namespace

/// Pairs are cut from blocks, in order, and a block is freed with the last of its pairs. Each thread cuts from a
/// block of its own, so making a pair takes no lock; any thread may give one back.
class Word::Block {
public:
    static Pair& take(std::uint8_t label) {
        if (cursor.slot == capacity) [[unlikely]]
            open();
        const std::uint16_t slot = cursor.slot++;
        Pair& pair = cursor.block->pairs_[slot];
        pair.owners.store(1, std::memory_order_relaxed);
        pair.label = label;
        pair.slot = slot;
        return pair;
    }

    /// Gives pairs back. Neighbours in a tree are mostly neighbours in a block, and then share one atomic step.
    class Returns {
    public:
        Returns() = default;
        Returns(const Returns&) = delete;
        ~Returns() { giveBack(block_, count_); }

        void add(Pair& pair) {
            auto* block = reinterpret_cast<Block*>(&pair - pair.slot);
            if (block != block_) giveBack(std::exchange(block_, block), std::exchange(count_, 0));
            ++count_;
        }

    private:
        Block* block_ = nullptr;
        std::size_t count_ = 0;
    };

private:
    // Small, because one pair that lives on keeps its whole block.
    static constexpr std::uint16_t capacity = 512;

    struct Cursor {
        Block* block;
        std::uint16_t slot;
    };
    static constinit inline thread_local Cursor cursor = {nullptr, capacity};

    /// When a thread ends, it gives back the slots that it has not used.
    struct Closer {
        ~Closer() {
            const Cursor last = std::exchange(cursor, {nullptr, capacity});
            giveBack(last.block, capacity - last.slot);
        }
    };

    static void open() {
        static thread_local const Closer closer;
        cursor = {new Block, 0};
    }

    static void giveBack(Block* block, std::size_t count) {
        if (count != 0 && block->outstanding_.fetch_sub(count, std::memory_order_acq_rel) == count) delete block;
    }

    std::array<Pair, capacity> pairs_;  // first, so that slot 0 is where the block is
    std::atomic<std::size_t> outstanding_ = capacity;
};

Word::Pair& Word::newPair(std::uint8_t label) { return Block::take(label); }

Word Word::ofBlob(Shape shape, std::uint8_t label, std::string_view bytes) {
    auto* blob = new (::operator new(sizeof(Blob) + bytes.size())) Blob{{1, label, 0}, bytes.size()};
    std::ranges::copy(bytes, reinterpret_cast<char*>(blob + 1));
    return {shape, *blob};
}

void Word::release(std::uint64_t bits) noexcept {
    // A chain of a million operators must not unwind on the call stack, and memory may have run out. So the dead
    // pairs are themselves the work list: each waits, linked through its first field, until its second has its turn.
    Block::Returns returns;
    Pair* waiting = nullptr;
    for (;;) {
        if (isShared(bits) && wasLastOwner(header(bits).owners)) {
            if (shape(bits) == Shape::Pair) {
                auto& pair = static_cast<Pair&>(header(bits));
                bits = std::exchange(pair.fields[0].as<Word>().bits_, reinterpret_cast<std::uintptr_t>(waiting));
                waiting = &pair;
                continue;
            }
            ::operator delete(&header(bits));
        }
        if (waiting == nullptr) return;
        Pair& pair = *waiting;
        waiting = reinterpret_cast<Pair*>(pair.fields[0].as<Word>().bits_);
        bits = pair.fields[1].as<Word>().bits_;
        returns.add(pair);
    }
}

}  // namespace grammar
