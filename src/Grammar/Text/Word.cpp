#include "Grammar/Text/Word.hpp"

#include <pthread.h>

#include <algorithm>
#include <cstdlib>

#include "Grammar/Text/Memory.hpp"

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
        if (cursor.slot == cursor.capacity) [[unlikely]]
            open();
        const std::uint32_t slot = cursor.slot++;
        auto* pair = new (cursor.block->pairs() + slot) Pair;
        pair->owners.store(1, std::memory_order_relaxed);
        pair->label = label;
        pair->slot = slot;
        return *pair;
    }

    /// Gives pairs back. Neighbours in a tree are mostly neighbours in a block, and then share one atomic step.
    class Returns {
    public:
        Returns() = default;
        Returns(const Returns&) = delete;
        ~Returns() { giveBack(block_, count_); }

        void add(Pair& pair) {
            Block* block = reinterpret_cast<Block*>(&pair - pair.slot) - 1;
            if (block != block_) giveBack(std::exchange(block_, block), std::exchange(count_, 0));
            ++count_;
        }

    private:
        Block* block_ = nullptr;
        std::size_t count_ = 0;
    };

private:
    /// One pair that lives on keeps its whole block, so blocks are small.
    static constexpr std::uint32_t fullCapacity = (16 << 10) / sizeof(Pair);

    struct Cursor {
        Block* block;
        std::uint32_t slot;
        std::uint32_t capacity;
    };
    static constinit inline thread_local Cursor cursor = {};
    static constinit inline thread_local bool threadEnded = false;

    explicit Block(std::size_t shares) : shares_(shares) {}
    Pair* pairs() { return reinterpret_cast<Pair*>(this + 1); }

    [[gnu::noinline]] static void open() {
        const std::uint32_t capacity = closeAtThreadEnd() ? fullCapacity : 1;  // one pair leaves no slot unused
        cursor = {new (reallocate(nullptr, sizeof(Block) + capacity * sizeof(Pair))) Block(capacity), 0, capacity};
    }

    /// Arranges for the unused slots to be given back, or says that it cannot. A `thread_local` with a destructor
    /// would not do: the C library aborts when it has no memory to register one.
    static bool closeAtThreadEnd() {
        static pthread_key_t key;
        static const bool hasKey = pthread_key_create(&key, close) == 0;
        return hasKey && !threadEnded && pthread_setspecific(key, &cursor) == 0;
    }

    static void close(void* /*cursor*/) {
        const Cursor last = std::exchange(cursor, {});
        giveBack(last.block, last.capacity - last.slot);
        threadEnded = true;
    }

    static void giveBack(Block* block, std::size_t shares) {
        if (block == nullptr || shares == 0) return;  // with no share in it, the block may be gone already
        if (block->shares_.fetch_sub(shares, std::memory_order_acq_rel) == shares) std::free(block);
    }

    std::atomic<std::size_t> shares_;  ///< one for each slot that has not come back
};

Word::Pair& Word::newPair(std::uint8_t label) { return Block::take(label); }

Word Word::ofBlob(Shape shape, std::uint8_t label, std::string_view bytes) {
    auto* blob = new (reallocate(nullptr, sizeof(Blob) + bytes.size())) Blob{{1, label, 0}, bytes.size()};
    std::ranges::copy(bytes, reinterpret_cast<char*>(blob + 1));
    return {shape, *blob};
}

void Word::release(std::uint64_t bits) noexcept {
    // A chain of a million operators must not unwind on the call stack, and memory may have run out. So the dead
    // pairs are themselves the work list: each waits, linked through its second field, until its first has its turn.
    // Second fields go first because that undoes a parse in the order of memory.
    Block::Returns returns;
    Pair* waiting = nullptr;
    for (;;) {
        if (isShared(bits) && wasLastOwner(header(bits).owners)) {
            if (shape(bits) == Shape::Pair) {
                auto& pair = static_cast<Pair&>(header(bits));
                bits = std::exchange(pair.fields[1].as<Word>().bits_, reinterpret_cast<std::uintptr_t>(waiting));
                waiting = &pair;
                continue;
            }
            std::free(&header(bits));
        }
        if (waiting == nullptr) return;
        Pair& pair = *waiting;
        waiting = reinterpret_cast<Pair*>(pair.fields[1].as<Word>().bits_);
        bits = pair.fields[0].as<Word>().bits_;
        returns.add(pair);
    }
}

}  // namespace grammar
