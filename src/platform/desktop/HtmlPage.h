#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Container.h"

namespace platform {

/// An HTML page laid out by litehtml as text fields and shapes. It has boxes, borders, text and links, but no
/// pictures, scripts or outside style sheets.
class HtmlPage {
public:
    explicit HtmlPage(const std::string& html);
    ~HtmlPage();

    const std::string& title() const;
    /// Lays the page out for a view of that size and fills `canvas` with it. Answers the page's height.
    double draw(engine::Container& canvas, int width, int height);
    /// Where the link at that point of the page leads, as it is written.
    std::optional<std::string> linkAt(engine::Point point);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
