#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

namespace grammar {

/// An immutable value in 64 bits: some bytes, a number, or a labelled pair of two more values. Texts, integers,
/// trees and documents are all made of these, so packing, sharing and freeing are written once, here.
///
/// Up to seven bytes, and a small number, lie in the word itself. Anything else lies behind a counted pointer, so a
/// copy is cheap. Threads may share values freely, and freeing neither recurses nor allocates.
class Word {
public:
    enum class Shape : std::uint8_t { Bytes, Number, Pair };

    /// No bytes; also what a move leaves behind.
    constexpr Word() = default;
    constexpr Word(const Word& other) : bits_(other.bits_) {
        if (isShared()) header(bits_).owners.fetch_add(1, std::memory_order_relaxed);
    }
    constexpr Word(Word&& other) noexcept : bits_(std::exchange(other.bits_, 0)) {}
    constexpr Word& operator=(Word other) noexcept {
        std::swap(bits_, other.bits_);
        return *this;
    }
    constexpr ~Word() {
        if (isShared()) release(bits_);
    }

    constexpr Shape shape() const { return shape(bits_); }
    /// False for what lies in the word itself.
    constexpr bool isShared() const { return isShared(bits_); }
    /// What a pair or a large number was labelled with.
    std::uint8_t label() const { return header(bits_).label; }

    static constexpr Word ofBytes(std::string_view bytes) {
        if (bytes.size() >= sizeof(Word)) return ofBlob(Shape::Bytes, 0, bytes);
        std::uint64_t packed = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) packed |= std::uint64_t{std::uint8_t(bytes[i])} << (8 * i);
        return Word(packed << 8 | bytes.size() << tagBits);
    }
    /// The bytes, or the content of a large number. The view lasts as long as this very word.
    std::string_view bytes() const {
        if (!isShared()) return {reinterpret_cast<const char*>(&bits_) + 1, (bits_ & 0xFF) >> tagBits};
        const auto& blob = static_cast<const Blob&>(header(bits_));
        return {reinterpret_cast<const char*>(&blob + 1), blob.size};
    }
    /// The order of `a.bytes()` and `b.bytes()`.
    static std::strong_ordering compareBytes(const Word& a, const Word& b) {
        if (a.isShared() || b.isShared()) return a.bytes() <=> b.bytes();
        const auto bytesThenSize = [](std::uint64_t bits) { return std::rotl(__builtin_bswap64(bits), 8); };
        return bytesThenSize(a.bits_) <=> bytesThenSize(b.bits_);
    }

    /// A number is small when its magnitude is less than this.
    static constexpr std::int64_t smallLimit = std::int64_t{1} << 60;
    static constexpr Word ofSmallNumber(std::int64_t n) {
        return Word(static_cast<std::uint64_t>(n) << tagBits | tag(Shape::Number));
    }
    constexpr std::int64_t smallNumber() const { return static_cast<std::int64_t>(bits_) >> tagBits; }
    /// What label and content mean is the caller's affair. The copy of the content is aligned like a word.
    static Word ofLargeNumber(std::uint8_t label, std::string_view content) {
        return ofBlob(Shape::Number, label, content);
    }

    /// A field is of a type that is one word and nothing more, and must be read as the type that it was made with.
    template <class First, class Second>
    static Word ofPair(std::uint8_t label, First first, Second second) {
        Pair& pair = newPair(label);
        pair.fields[0].construct(std::move(first));
        pair.fields[1].construct(std::move(second));
        return Word(Shape::Pair, pair);
    }
    template <class T>
    const T& field(std::size_t index) const {
        return static_cast<Pair&>(header(bits_)).fields[index].as<T>();
    }

    /// Ownership as a plain number, for a container that moves its elements as bytes. What has been detached must be
    /// adopted again, once.
    std::uint64_t detach() && { return std::exchange(bits_, 0); }
    static Word adopt(std::uint64_t detached) { return Word(detached); }

private:
    // Bit 0 says "shared" and bits 1 and 2 hold the shape. Above them lies a pointer, or a small number, or a size
    // that fills the first byte and is followed by the bytes.
    static constexpr int tagBits = 3;
    static constexpr std::uint64_t tag(Shape shape) { return static_cast<std::uint64_t>(shape) << 1; }
    static constexpr Shape shape(std::uint64_t bits) { return static_cast<Shape>(bits >> 1 & 3); }
    static constexpr bool isShared(std::uint64_t bits) { return (bits & 1) != 0; }
    static_assert(std::endian::native == std::endian::little);

    struct alignas(1 << tagBits) Header {
        std::atomic<std::uint32_t> owners;  ///< as wide as the count of a `std::shared_ptr`
        std::uint32_t label : 8;
        std::uint32_t slot : 24;  ///< of a pair in its block
    };
    struct Blob : Header {
        std::size_t size;  ///< of the bytes that follow
    };
    struct Field {
        template <class T>
        void construct(T value) {
            static_assert(std::is_standard_layout_v<T> && sizeof(T) == sizeof(Word));
            new (storage.data()) T(std::move(value));
        }
        template <class T>
        T& as() {
            return *std::launder(reinterpret_cast<T*>(storage.data()));
        }
        alignas(std::uint64_t) std::array<std::byte, sizeof(std::uint64_t)> storage;
    };
    struct Pair : Header {
        std::array<Field, 2> fields;
    };
    static_assert(sizeof(Pair) == 24);
    class Block;

    constexpr explicit Word(std::uint64_t bits) : bits_(bits) {}
    Word(Shape shape, Header& header) : bits_(reinterpret_cast<std::uintptr_t>(&header) | tag(shape) | 1) {}
    static Header& header(std::uint64_t bits) { return *reinterpret_cast<Header*>(bits >> tagBits << tagBits); }

    static Word ofBlob(Shape shape, std::uint8_t label, std::string_view bytes);
    static Pair& newPair(std::uint8_t label);
    static void release(std::uint64_t bits) noexcept;

    std::uint64_t bits_ = 0;
};

/// The base of the types that are one `Word` and nothing more. The two conversions let one such type hold another
/// at no cost; they are for the library's own containers, which know what they have put in.
class Packed {
public:
    constexpr explicit Packed(Word word) : word_(std::move(word)) {}
    constexpr Word word() && { return std::move(word_); }

protected:
    Word word_;
};

}  // namespace grammar
