#include "Grammar/Abs/Reader.hpp"

#include <algorithm>
#include <type_traits>

#include "Grammar/Abs/ConstructorForm.hpp"
#include "Grammar/Abs/Literals.hpp"
#include "Grammar/Text/Utf8.hpp"

namespace grammar {

/// The grammar of the constructor form, run on a copy of a reader's place. The next token always decides the way,
/// so nothing is read twice; and parentheses are counted, not descended into.
class Reader::Step {
public:
    explicit Step(Reader& reader) : reader_(reader), text_(reader.rest_) {}

    /// Moves the reader on, if the step has a result.
    template <class T>
    std::optional<T> commit(std::optional<T> result) {
        if (result) {
            reader_.factors_.insert(reader_.factors_.end(), factors_.begin(), factors_.end());
            reader_.rest_ = text_;
        }
        return result;
    }

    std::optional<Ident> value(std::type_identity<Ident>, Precedence precedence) {
        const auto head = constructor(precedence);
        if (head.name != "Ident") return std::nullopt;
        return close(head.parentheses, text());
    }

    std::optional<Program> value(std::type_identity<Program>, Precedence precedence) {
        const auto head = constructor(precedence);
        if (head.name != "Program") return std::nullopt;
        return std::optional<Program>(close(head.parentheses, value(std::type_identity<Exp>(), fieldPrecedence)));
    }

    std::optional<Exp> value(std::type_identity<Exp>, Precedence precedence) {
        std::vector<Unfinished> above;
        for (;; precedence = fieldPrecedence) {
            auto node = beginNode(precedence);
            if (!node) return std::nullopt;
            if (node->kind != Exp::Kind::EId && node->kind != Exp::Kind::EInt) {
                above.push_back(std::move(*node));
                continue;
            }
            // A leaf finishes every node above it that lacks only its last field.
            auto exp = close(node->parentheses, std::move(node->first));
            for (; exp && !above.empty() && above.back().first; above.pop_back()) {
                exp = finishNode(above.back(), std::move(*exp));
            }
            if (!exp || above.empty()) return exp;
            above.back().first = std::move(exp);
        }
    }

    template <class T>
    std::optional<std::vector<T>> list() {
        const std::size_t parentheses = open();
        return close(parentheses, bracketed([this] { return value(std::type_identity<T>(), 0); }));
    }

private:
    struct Head {
        std::size_t parentheses;
        std::string_view name;
    };

    struct Unfinished {
        Exp::Kind kind;
        std::size_t parentheses;
        std::optional<Exp> first;  ///< once it is read; an identifier or an integer waits here as a leaf
    };

    std::size_t open() {
        std::size_t parentheses = 0;
        while (takeMark(text_, '(')) ++parentheses;
        return parentheses;
    }

    /// Passes on what has been read between the parentheses, if they are all closed.
    template <class T>
    std::optional<T> close(std::size_t parentheses, std::optional<T> inside) {
        for (; inside && parentheses > 0; --parentheses) {
            if (!takeMark(text_, ')')) return std::nullopt;
        }
        return inside;
    }

    /// The name is empty if the precedence calls for parentheses and there are none.
    Head constructor(Precedence precedence) {
        const std::size_t parentheses = open();
        if (parentheses == 0 && enclosesConstructor(precedence)) return {};
        return {parentheses, takeName(text_)};
    }

    /// Reads an expression up to its first subexpression.
    std::optional<Unfinished> beginNode(Precedence precedence) {
        const auto head = constructor(precedence);
        const auto* name = std::ranges::find(constructorNames, head.name);
        if (name == constructorNames.end()) return std::nullopt;
        const auto kind = static_cast<Exp::Kind>(name - constructorNames.begin());

        Unfinished node = {kind, head.parentheses, std::nullopt};
        if (kind == Exp::Kind::EInt) {
            auto number = integer();
            if (!number) return std::nullopt;
            node.first = EInt(std::move(*number));
        } else if (kind == Exp::Kind::EId || kind == Exp::Kind::EAbs) {
            auto ident = value(std::type_identity<Ident>(), fieldPrecedence);
            if (!ident) return std::nullopt;
            node.first = EId(std::move(*ident));
        }
        return node;
    }

    std::optional<Exp> finishNode(Unfinished& node, Exp last) {
        Exp& first = *node.first;  // NOLINT(bugprone-unchecked-optional-access): it is read before the last
        return close<Exp>(node.parentheses, node.kind == Exp::Kind::EAbs
                                                ? EAbs(first.ident(), std::move(last))
                                                : Exp::binary(node.kind, std::move(first), std::move(last)));
    }

    std::optional<Integer> integer() {
        const std::size_t parentheses = open();
        const bool negative = takeMark(text_, '-');
        auto number = takeNumber(text_);
        if (number && negative) number = -*number;
        return close(parentheses, std::move(number));
    }

    std::optional<Ident> text() {
        const std::size_t parentheses = open();
        if (text_.starts_with('"')) return close<Ident>(parentheses, takeString(text_));

        const auto characters = bracketed([this] {
            const std::size_t around = open();
            return close(around, takeCharacter(text_));
        });
        if (!characters) return std::nullopt;
        // Any number of the outer pairs may belong to the text, and the others to the list.
        if (parentheses > 0) factors_.emplace_back(parentheses + 1);
        return close<Ident>(parentheses, utf8Text(*characters));
    }

    template <class ReadElement, class Element = typename std::invoke_result_t<ReadElement>::value_type>
    std::optional<std::vector<Element>> bracketed(ReadElement readElement) {
        if (!takeMark(text_, '[')) return std::nullopt;
        std::vector<Element> elements;
        while (!takeMark(text_, ']')) {
            if (!elements.empty() && !takeMark(text_, ',')) return std::nullopt;
            auto element = readElement();
            if (!element) return std::nullopt;
            elements.push_back(std::move(*element));
        }
        return elements;
    }

    Reader& reader_;
    std::string_view text_;
    std::vector<Integer> factors_;
};

template <Readable T>
std::optional<T> Reader::value(Precedence precedence) {
    Step step(*this);
    return step.commit(step.value(std::type_identity<T>(), precedence));
}

template <Readable T>
std::optional<std::vector<T>> Reader::list() {
    Step step(*this);
    return step.commit(step.list<T>());
}

template std::optional<Ident> Reader::value(Precedence);
template std::optional<Exp> Reader::value(Precedence);
template std::optional<Program> Reader::value(Precedence);
template std::optional<std::vector<Ident>> Reader::list();
template std::optional<std::vector<Exp>> Reader::list();
template std::optional<std::vector<Program>> Reader::list();

Integer Reader::parseCount() const {
    // Products join the back of the queue, so that factors of like size meet: a running product would be quadratic.
    std::vector<Integer> queue = factors_;
    for (std::size_t i = 0; i + 1 < queue.size(); i += 2) {
        queue.push_back(std::exchange(queue[i], 1) * std::exchange(queue[i + 1], 1));
    }
    return queue.empty() ? 1 : queue.back();
}

}  // namespace grammar
