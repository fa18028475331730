/*
 * Parses SVG path data in one pass from left to right, turning relative commands into absolute
 * ones as it goes. `Reader` keeps a reading position that its helpers move forward, while `read`
 * tracks the current point and the start of the subpath. The first mistake throws, so a caller
 * gets the whole path or none of it. `pathAxisOf` decides which arguments are coordinates and so
 * take the offset of a relative command.
 */
#include "engine/art/PathData.h"

#include <cctype>
#include <charconv>

#include <fmt/core.h>

#include "engine/Geometry.h"

namespace engine {

namespace {

// Expects a capital letter. Zero stands both for a close and for a letter that is no command, so
// `isCommand` has to ask for Z by itself.
int argumentCount(char letter) {
    switch (letter) {
        case 'M':
        case 'L':
        case 'T': return 2;
        case 'H':
        case 'V': return 1;
        case 'C': return 6;
        case 'S':
        case 'Q': return 4;
        case 'A': return 7;
        default: return 0;
    }
}

bool isCommand(char letter) {
    const char absolute = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return argumentCount(absolute) > 0 || absolute == 'Z';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Good for one `read`, since the position is not reset. It holds only a view, so the text must
// outlive it.
class Reader {
public:
    explicit Reader(std::string_view data) : data_(data) {}

    PathData read() {
        PathData path;
        Point current;
        Point start;
        skipSpace();
        if (atEnd()) return path;
        if (std::toupper(static_cast<unsigned char>(data_[at_])) != 'M') {
            const bool isLetter = std::isalpha(static_cast<unsigned char>(data_[at_]));
            fail(fmt::format("the path data begins with \"{}\" instead of a move",
                             isLetter ? std::string(1, data_[at_]) : token()));
        }
        while (skipSpace(), !atEnd()) {
            const char letter = data_[at_];
            // Numbers after a close end up here, because Z reads none: in "Z 5" the 5 stands where
            // a command should.
            if (!std::isalpha(static_cast<unsigned char>(letter))) {
                fail(fmt::format("the path data has \"{}\" where a command should be", token()));
            }
            if (!isCommand(letter)) fail(fmt::format("the path data has \"{}\", which is no command", letter));
            ++at_;
            const char absolute = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            if (absolute == 'Z') {
                path.push_back({'Z', {}});
                // Closing returns to where the subpath began, and a relative command that follows
                // counts from there.
                current = start;
                continue;
            }
            // A command takes one set of numbers or more; after a move, the further sets draw lines.
            char each = letter;
            // The first round runs without a look ahead, so a command with no numbers fails in
            // `number` or `flag`.
            bool more = true;
            while (more) {
                const char drawn = static_cast<char>(std::toupper(static_cast<unsigned char>(each)));
                const bool relative = each != drawn;
                PathCommand command{drawn, {}};
                // `current` stays put until the whole set is read, since all pairs of a relative
                // curve count from the same point: at 10,10 "c1 2 3 4 5 6" gives 11 12 13 14 15
                // 16.
                for (int index = 0; index < argumentCount(drawn); ++index) {
                    // Not before the first argument, so a comma right after the letter is refused
                    // by `number`.
                    if (index > 0) skipCommaAndSpace();
                    const bool isFlag = drawn == 'A' && (index == 3 || index == 4);
                    const double value = isFlag ? flag(letter) : number(letter);
                    const PathAxis axis = pathAxisOf(drawn, index);
                    const double offset = !relative             ? 0
                                          : axis == PathAxis::X ? current.x
                                          : axis == PathAxis::Y ? current.y
                                                                : 0;
                    command.arguments.push_back(value + offset);
                }
                // H and V carry a single number and leave the other axis alone. The other commands
                // end with their end point, so their last two arguments are the new current point.
                if (drawn == 'H') {
                    current.x = command.arguments[0];
                } else if (drawn == 'V') {
                    current.y = command.arguments[0];
                } else {
                    current = {command.arguments[command.arguments.size() - 2], command.arguments.back()};
                }
                // "m1 1 2 2" from 0,0 becomes M1 1 and L3 3. `letter` keeps what was written, for
                // the messages.
                if (drawn == 'M') {
                    start = current;
                    each = relative ? 'l' : 'L';
                }
                path.push_back(std::move(command));
                // A comma promises another set.
                more = skipCommaAndSpace() || (!atEnd() && startsNumber());
            }
        }
        return path;
    }

private:
    bool atEnd() const { return at_ >= data_.size(); }

    void skipSpace() {
        while (!atEnd() && (data_[at_] == ' ' || data_[at_] == '\t' || data_[at_] == '\n' || data_[at_] == '\r' ||
                            data_[at_] == '\f'))
            ++at_;
    }

    /// Whether a comma was among the space.
    bool skipCommaAndSpace() {
        // Takes one comma at most. A second one stays for `number` to refuse.
        skipSpace();
        if (atEnd() || data_[at_] != ',') return false;
        ++at_;
        skipSpace();
        return true;
    }

    // Reads without a bounds check, so the caller asks `atEnd` first.
    bool startsNumber() const {
        const char c = data_[at_];
        return isDigit(c) || c == '.' || c == '-' || c == '+';
    }

    double number(char letter) {
        // `end` runs ahead while `at_` waits at the start of the number, so that a message can
        // quote it from there. The scan stops at the first character that cannot continue the
        // number: "10-5" is read as 10 and -5, and "1.5.5" as 1.5 and .5.
        skipSpace();
        // The SVG number: a sign, digits with a point among or before them, and an exponent.
        std::size_t end = at_;
        if (end < data_.size() && (data_[end] == '+' || data_[end] == '-')) ++end;
        std::size_t digits = 0;
        for (; end < data_.size() && isDigit(data_[end]); ++end)
            ++digits;
        if (end < data_.size() && data_[end] == '.') {
            ++end;
            for (; end < data_.size() && isDigit(data_[end]); ++end)
                ++digits;
        }
        // Digits on both sides of the point count together, so "5." and ".5" pass but a lone "."
        // does not.
        if (digits == 0) fail(missing(letter, "a number"));
        if (end < data_.size() && (data_[end] == 'e' || data_[end] == 'E')) {
            std::size_t exponent = end + 1;
            if (exponent < data_.size() && (data_[exponent] == '+' || data_[exponent] == '-')) ++exponent;
            // The exponent belongs to the number only if a digit follows; otherwise the "e" is
            // left to be read as the next thing.
            if (exponent < data_.size() && isDigit(data_[exponent])) {
                end = exponent;
                while (end < data_.size() && isDigit(data_[end]))
                    ++end;
            }
        }
        // from_chars takes no plus sign.
        const std::size_t begin = data_[at_] == '+' ? at_ + 1 : at_;
        double value = 0;
        const auto [stop, error] = std::from_chars(data_.data() + begin, data_.data() + end, value);
        // A well-formed number can still be too large for a double, such as 1e999.
        if (error != std::errc() || stop != data_.data() + end) {
            fail(fmt::format("the path data has \"{}\", a number out of range", data_.substr(at_, end - at_)));
        }
        at_ = end;
        return value;
    }

    /// The flags of an arc may be written without a space after them.
    double flag(char letter) {
        skipSpace();
        if (atEnd() || (data_[at_] != '0' && data_[at_] != '1')) fail(missing(letter, "a flag, 0 or 1"));
        // Exactly one character is taken, so "0110" gives the flags 0 and 1 and leaves 10 for the
        // x coordinate.
        return data_[at_++] - '0';
    }

    std::string missing(char letter, std::string_view what) const {
        // This comes first because `token` needs a character to look at.
        if (atEnd()) return fmt::format("the path data ends where \"{}\" needs {}", letter, what);
        return fmt::format("the path data has \"{}\" where \"{}\" needs {}", token(), letter, what);
    }

    /// What stands at the reading point, up to the next space or comma, as it can be shown.
    std::string token() const {
        constexpr std::size_t MOST = 12;
        const auto printable = [](char c) { return c > ' ' && c < 127 && c != ','; };
        // A byte outside printable ASCII is shown as its hex code, which keeps the message
        // readable.
        if (!printable(data_[at_])) {
            return data_[at_] == ',' ? "," : fmt::format("\\x{:02X}", static_cast<unsigned char>(data_[at_]));
        }
        std::size_t end = at_;
        while (end < data_.size() && end - at_ < MOST && printable(data_[end]))
            ++end;
        return std::string(data_.substr(at_, end - at_));
    }

    [[noreturn]] static void fail(const std::string& what) { throw PathDataError(what); }

    std::string_view data_;
    std::size_t at_ = 0;
};

}  // namespace

PathAxis pathAxisOf(char letter, int index) {
    if (letter == 'H') return PathAxis::X;
    if (letter == 'V') return PathAxis::Y;
    if (letter == 'A') return index == 5 ? PathAxis::X : index == 6 ? PathAxis::Y : PathAxis::NONE;
    // The remaining commands with arguments consist of x, y pairs.
    return index % 2 == 0 ? PathAxis::X : PathAxis::Y;
}

PathData readPathData(std::string_view data) {
    return Reader(data).read();
}

}  // namespace engine
