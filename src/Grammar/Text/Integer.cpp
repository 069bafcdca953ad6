/*
 * Converts, multiplies and compares integers that are held in the word itself when small and as
 * shared limbs otherwise. `Operand` shows either form to GMP without allocating, and `pack` turns
 * a GMP result back into a word. `pack` picks the small form whenever the magnitude is below
 * `Word::smallLimit`, even for a product of large operands.
 */
#include "Grammar/Text/Integer.hpp"

#include <gmpxx.h>

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

// A large number is held as the limbs of its magnitude, labelled 1 when it is negative.

namespace grammar {
namespace {

static_assert(sizeof(long) == sizeof(std::int64_t) && sizeof(mp_limb_t) == sizeof(std::int64_t));

Word pack(const mpz_class& value) {
    if (mpz_cmpabs_ui(value.get_mpz_t(), Word::smallLimit) < 0) return Word::ofSmallNumber(value.get_si());
    const auto* limbs = reinterpret_cast<const char*>(mpz_limbs_read(value.get_mpz_t()));
    return Word::ofLargeNumber(value < 0 ? 1 : 0, {limbs, mpz_size(value.get_mpz_t()) * sizeof(mp_limb_t)});
}

/// Lets GMP read a number where it lies.
class Operand {
public:
    explicit Operand(const Word& word) {
        if (word.isShared()) {
            const auto size = static_cast<mp_size_t>(word.bytes().size() / sizeof(mp_limb_t));
            const auto* limbs = reinterpret_cast<const mp_limb_t*>(word.bytes().data());
            // GMP takes the number's sign from the sign of the limb count.
            mpz_roinit_n(value_, limbs, word.label() != 0 ? -size : size);
        } else {
            limb_ = static_cast<mp_limb_t>(std::abs(word.smallNumber()));
            // Zero goes in as one zero limb, which GMP normalizes to no limbs.
            mpz_roinit_n(value_, &limb_, word.smallNumber() < 0 ? -1 : 1);
        }
    }
    // `value_` may point at this object's own `limb_`, which a copy would leave dangling.
    Operand(const Operand&) = delete;

    operator mpz_srcptr() const { return value_; }

private:
    mp_limb_t limb_ = 0;
    mpz_t value_;
};

}  // namespace

Word Integer::large(std::int64_t value) { return pack(value); }
Word Integer::large(std::uint64_t value) { return pack(value); }

Integer Integer::fromDigits(std::string_view digits, int base) {
    std::int64_t value = 0;
    const char* first = digits.data();
    const char* last = first + digits.size();
    const auto [stop, error] = std::from_chars(first, last, value, base);
    // `from_chars` accepts a minus sign, so that is ruled out here. On overflow it still moves
    // `stop` past all the digits, so a long number passes this test and goes on to GMP.
    if (digits.empty() || digits.front() == '-' || stop != last) throw std::invalid_argument("not a digit string");
    if (error == std::errc()) return value;
    return Integer(pack(mpz_class(std::string(digits), base)));
}

Integer operator*(const Integer& a, const Integer& b) {
    mpz_class product;
    mpz_mul(product.get_mpz_t(), Operand(a.word_), Operand(b.word_));
    return Integer(pack(product));
}

std::strong_ordering operator<=>(const Integer& a, const Integer& b) {
    return mpz_cmp(Operand(a.word_), Operand(b.word_)) <=> 0;
}

Text Integer::decimal() const {
    if (!word_.isShared()) {
        // Twenty characters hold the longest 64-bit value, a minus sign and 19 digits.
        std::array<char, 20> digits;
        const char* last = std::to_chars(digits.begin(), digits.end(), word_.smallNumber()).ptr;
        return std::string_view(digits.data(), last);
    }
    const Operand operand(word_);
    std::string digits(mpz_sizeinbase(operand, 10) + 2, '\0');  // with a sign and a terminator
    return mpz_get_str(digits.data(), 10, operand);
}

}  // namespace grammar
