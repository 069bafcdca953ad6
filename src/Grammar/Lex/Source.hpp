#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "Grammar/Text/Buffer.hpp"
#include "Grammar/Text/Text.hpp"

namespace grammar {

/// A source text that may still be arriving. What has arrived is kept, so it can be scanned more than once.
class Source {
public:
    /// Gives the next piece, one or more whole characters, which need last only until the next call. An empty piece
    /// ends the text, and the supplier is not asked again.
    using Supplier = std::function<std::string_view()>;

    /// A text that is fetched piece by piece, each when its first byte is asked for.
    explicit Source(Supplier supplier) : supplier_(std::move(supplier)) {}
    /// A copy of a complete text.
    Source(const StringLike auto& text) { bytes_.append(std::string_view(text)); }

    /// Whether the text goes on at this byte index, which is at most the size of what has arrived.
    /// Once a piece has been lost for want of memory, asking for more always throws `std::bad_alloc`.
    bool has(std::size_t index) { return index < bytes_.size() || fetch(); }

    /// What has arrived. The view lasts until more does.
    std::string_view arrived() const { return {bytes_.data(), bytes_.size()}; }

private:
    [[gnu::cold]] bool fetch();

    Buffer<char> bytes_;
    Supplier supplier_;  ///< empty once the text has ended
    bool pieceLost_ = false;
};

}  // namespace grammar
