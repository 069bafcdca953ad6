#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <span>
#include <type_traits>
#include <utility>

#include "Grammar/Text/Memory.hpp"

namespace grammar {

/// A growing array, for what is as large as the input. Unlike a vector it grows by `realloc`, which remaps the pages
/// of a large array instead of copying them: no second copy is ever held, and no page is touched twice.
template <class T>
class Buffer {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    Buffer() = default;
    Buffer(Buffer&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    Buffer& operator=(Buffer&&) = delete;
    ~Buffer() { std::free(data_); }

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    const T* data() const { return data_; }
    const T& top() const { return data_[size_ - 1]; }

    void push(T value) {
        reserve(1);
        data_[size_++] = value;
    }
    void append(std::span<const T> values) {
        reserve(values.size());
        std::ranges::copy(values, data_ + size_);
        size_ += values.size();
    }
    T pop() { return data_[--size_]; }
    void drop(std::size_t count) { size_ -= count; }

    /// Makes room for `count` more, so that adding them cannot fail.
    void reserve(std::size_t count) {
        if (count <= capacity_ - size_) [[likely]]
            return;
        const std::size_t capacity = std::max({size_ + count, 2 * capacity_, std::size_t{32}});
        data_ = static_cast<T*>(reallocate(data_, capacity * sizeof(T)));
        capacity_ = capacity;
    }

private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace grammar
