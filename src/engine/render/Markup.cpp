/*
 * One pass from left to right turns markup into plain text and a list of style spans. Characters
 * and entities go straight into the text, while tags change the style that applies from the
 * current end of the text on. A span holds until the next one starts, so only starts are recorded.
 * Opening tags save the current style on a stack and closing tags return to it.
 */
#include "engine/render/Markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

constexpr std::pair<std::string_view, char> ENTITIES[] = {{"&lt;", '<'},   {"&gt;", '>'},    {"&amp;", '&'},
                                                          {"&quot;", '"'}, {"&apos;", '\''}, {"&nbsp;", ' '}};

std::string lowered(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

/// The value of `name` in a tag, quoted or not; empty when there is none.
std::string_view attribute(std::string_view tag, std::string_view name) {
    const auto at = tag.find(name);
    if (at == std::string_view::npos) return {};
    // In `font size="12"` the name ends at index 9, the skip passes `="`, and the value runs up to
    // the closing quote: 12. When nothing follows the name the search finds no position, and the
    // minimum turns that into an empty value.
    tag.remove_prefix(std::min(tag.find_first_not_of(" =\"'", at + name.size()), tag.size()));
    return tag.substr(0, tag.find_first_of(" \"'"));
}

void readFont(std::string_view tag, TextSpan& span) {
    const std::string_view digits = attribute(tag, "size");
    int size = 0;
    // A missing or unreadable number leaves `size` at 0, and the span then keeps the size it
    // inherited.
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
    if (size > 0) span.size = size;
    if (const auto color = Color::parse(attribute(tag, "color"))) span.color = color;
}

class Parser {
public:
    MarkedText parse(std::string_view rest) {
        while (!rest.empty()) {
            // A '<' with no '>' after it is ordinary text.
            const auto tagEnd = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
            if (tagEnd == std::string_view::npos) {
                rest.remove_prefix(readCharacter(rest));
            } else {
                // Attribute values are lowercased along with the names. The temporary string
                // outlives the call, so the views taken from it stay valid there.
                readTag(lowered(rest.substr(1, tagEnd - 1)));
                rest.remove_prefix(tagEnd + 1);
            }
        }
        return std::move(result_);
    }

private:
    /// Answers how many bytes it took.
    std::size_t readCharacter(std::string_view rest) {
        for (const auto& [entity, character] : ENTITIES) {
            if (!rest.starts_with(entity)) continue;
            result_.text += character;
            return entity.size();
        }
        result_.text += rest.front();
        return 1;
    }

    void readTag(std::string_view tag) {
        // Searching from index 1 keeps a leading slash in the name: "/b" stays "/b", while "br/"
        // gives "br".
        const std::string_view name = tag.substr(0, tag.find_first_of(" /", 1));
        if (name == "br") {
            result_.text += '\n';
        } else if (name == "b" || name == "font") {
            TextSpan span = result_.spans.back();
            outer_.push_back(span);
            span.bold |= name == "b";
            if (name == "font") readFont(tag, span);
            begin(span);
        } else if ((name == "/b" || name == "/font") && !outer_.empty()) {
            begin(outer_.back());
            outer_.pop_back();
        }
    }

    void begin(TextSpan span) {
        span.start = result_.text.size();
        // A span that no text has followed yet is replaced, so starts strictly increase. `<b><font
        // size=20>Hi` ends up with one span at 0, not three.
        if (result_.spans.back().start == span.start) result_.spans.pop_back();
        result_.spans.push_back(span);
    }

    MarkedText result_{"", {TextSpan{}}};
    /// What each open tag goes back to when it closes.
    std::vector<TextSpan> outer_;
};

}  // namespace

MarkedText parseMarkup(std::string_view markup) {
    return Parser().parse(markup);
}

}  // namespace engine
