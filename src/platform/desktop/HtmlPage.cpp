/*
 * Lays out HTML with litehtml and turns the library's drawing callbacks into shapes and text
 * fields in an engine container. Parsing happens on construction; `draw` then sets the view, lays
 * the page out for a width and rebuilds the container's children. `linkAt` plays a click against
 * that layout, so it needs an earlier `draw`. The callbacks return nothing to these methods
 * directly: the view, the canvas and the clicked link pass between them as members of `Impl`.
 */
#include "platform/desktop/HtmlPage.h"

#include <cmath>
#include <deque>

#include <litehtml/litehtml.h>

#include "engine/display/Shape.h"
#include "engine/display/TextField.h"

namespace platform {

namespace {

using litehtml::position;
using litehtml::uint_ptr;

// The master sheet, in place of a browser's built-in defaults. The page's own rules take
// precedence over it, and a tag not named here gets no default from it.
constexpr const char* DEFAULT_STYLES =
    "html,body,div,p,h1,h2,h3,ul,ol,li,header,footer,section,main,center{display:block}"
    "head,script,style,title,meta,link{display:none}br{display:block}"
    "table{display:table}tbody{display:table-row-group}tr{display:table-row}td,th{display:table-cell}"
    "body{margin:8px}p,ul,ol{margin:1em 0}h1{font-size:2em}h2{font-size:1.5em}h1,h2,h3,b,strong,th{font-weight:bold}"
    "center{text-align:center}a{color:#1a54c8}";
constexpr int DEFAULT_FONT_SIZE = 16;
// The bold keyword, 700, is drawn bold, and 500 is drawn regular; there are no weights in between.
constexpr int BOLD_WEIGHT = 600;
constexpr double LINE_HEIGHT = 1.2;

engine::Color colorOf(litehtml::web_color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

engine::Rect rectOf(const position& box) {
    return {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height};
}

}  // namespace

class HtmlPage::Impl final : public litehtml::document_container {
public:
    // Parsing calls back into this object before `document` is assigned, so callbacks used during
    // it must not touch `document`. The other members are already initialised by then.
    explicit Impl(const std::string& html) {
        context_.load_master_stylesheet(DEFAULT_STYLES);
        document = litehtml::document::createFromUTF8(html.c_str(), this, &context_);
    }
    /// The document gives its fonts back as it goes.
    ~Impl() { document.reset(); }

    // Family, slant and decoration are ignored. The metrics are estimated from the size alone: 16
    // gives a height of 19 (19.2 cut off), an ascent of 16, a descent of 3 and an x-height of 8.
    uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned,
                         litehtml::font_metrics* metrics) override {
        fonts_.push_back({.size = 1.0 * size,
                          .bold = weight >= BOLD_WEIGHT,
                          .verticalAlign = engine::VerticalAlign::MIDDLE,
                          .shrinkToFit = false});
        metrics->height = static_cast<int>(size * LINE_HEIGHT);
        metrics->ascent = size;
        metrics->descent = metrics->height - size;
        metrics->x_height = size / 2;
        return fonts_.size();
    }
    int text_width(const char* text, uint_ptr font) override {
        // A lone space is not measured but taken as half the font size, 8 at size 16.
        if (std::string_view(text) == " ") return static_cast<int>(styleOf(font).size / 2);
        // litehtml lays out in whole pixels, so the measured width is rounded to the nearest one.
        return static_cast<int>(std::lround(engine::TextField({}, styleOf(font), text).textWidth()));
    }
    void draw_text(uint_ptr, const char* text, uint_ptr font, litehtml::web_color color, const position& box) override {
        // A copy, because the stored style is shared by all text in that font while the colour
        // comes with each piece.
        engine::TextStyle style = styleOf(font);
        style.color = colorOf(color);
        canvas->emplaceChild<engine::TextField>(rectOf(box), style, text);
    }
    void draw_background(uint_ptr, const litehtml::background_paint& paint) override {
        // One radius serves all four corners, so a box rounded differently at each takes the top
        // left one.
        add({.box = rectOf(paint.clip_box),
             .fill = colorOf(paint.color),
             .cornerRadius = 1.0 * paint.border_radius.top_left_x});
    }
    /// All four sides are drawn like the top one.
    void draw_borders(uint_ptr, const litehtml::borders& borders, const position& box, bool) override {
        // The enumerators up to hidden are none and hidden, neither of which is painted.
        if (borders.top.width <= 0 || borders.top.style <= litehtml::border_style_hidden) return;
        // The outline moves inward by half its width: a border 4 wide is inset by 2 on each side,
        // so a line centred on it stays within the box.
        add({.box = rectOf(box).inflated(-borders.top.width / 2.0),
             .cornerRadius = 1.0 * borders.radius.top_left_x,
             .lineWidth = 1.0 * borders.top.width,
             .lineColor = colorOf(borders.top.color)});
    }
    void draw_list_marker(uint_ptr, const litehtml::list_marker& marker) override {
        // Whatever kind of marker arrives here is drawn as a filled ellipse.
        add({.box = rectOf(marker.pos), .fill = colorOf(marker.color), .ellipse = true});
    }
    void set_caption(const char* caption) override { title = caption; }
    // Only notes the address; `linkAt` collects it once the simulated click is over.
    void on_anchor_click(const char* url, const litehtml::element::ptr&) override { clickedLink = url; }
    void get_client_rect(position& client) const override { client = view; }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = view.width;
        media.height = media.device_height = view.height;
    }
    void get_language(std::string& language, std::string&) const override { language = "ja"; }
    // CSS counts 96 pixels and 72 points to the inch, so 12 points are 16 pixels. Integer division
    // drops the rest: 10 points give 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return DEFAULT_FONT_SIZE; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // What these pages do without.
    void delete_font(uint_ptr) override {}
    // Images are neither loaded nor measured, so they do not appear.
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    // Linked style sheets are not fetched; styles must be within the page itself.
    void import_css(std::string&, const std::string&, std::string&) override {}
    // Nothing is clipped, so content that overflows its box is drawn in full.
    void set_clip(const position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null tells litehtml to create its own element for the tag.
        return nullptr;
    }

    std::string title;
    std::optional<std::string> clickedLink;
    position view;
    /// Set while the page is drawn.
    engine::Container* canvas = nullptr;
    // Declared before the context and the fonts, so it would be destroyed after them if left to
    // itself. The destructor therefore resets it first, while its callbacks still have a whole
    // object to call.
    litehtml::document::ptr document;

private:
    // Handles are positions plus one, so 0 is no font and makes `at` throw. Fonts are only ever
    // appended and `delete_font` removes nothing, so a handle stays valid as long as this object.
    const engine::TextStyle& styleOf(uint_ptr font) const { return fonts_.at(font - 1); }
    void add(const engine::Figure& figure) const { canvas->emplaceChild<engine::Shape>(figure); }

    litehtml::context context_;
    std::deque<engine::TextStyle> fonts_;
};

HtmlPage::HtmlPage(const std::string& html) : impl_(std::make_unique<Impl>(html)) {}

HtmlPage::~HtmlPage() = default;

const std::string& HtmlPage::title() const {
    return impl_->title;
}

double HtmlPage::draw(engine::Container& canvas, int width, int height) {
    // Set before the layout, because litehtml asks for the client area and media size through
    // callbacks that read it.
    impl_->view = {0, 0, width, height};
    impl_->document->render(width);
    // At least as high as the view: content of 300 in a view of 480 gives 480, and content of 900
    // gives 900. The same box is the area to draw and the height returned.
    const position whole(0, 0, width, std::max(impl_->document->height(), height));
    // Each call rebuilds the page from nothing; without this, the old children would remain
    // beneath the new ones.
    canvas.removeChildren();
    impl_->canvas = &canvas;
    impl_->document->draw(0, 0, 0, &whole);
    impl_->canvas = nullptr;
    return whole.height;
}

// Takes a point in page coordinates, so a caller that scrolls the canvas must add the offset
// first. Fractions are cut off.
std::optional<std::string> HtmlPage::linkAt(engine::Point point) {
    const auto x = static_cast<int>(point.x);
    const auto y = static_cast<int>(point.y);
    position::vector changed;
    impl_->document->on_lbutton_down(x, y, x, y, changed);
    // A link counts as clicked when press and release meet on it, so both are sent at the same
    // spot. The areas reported as changed are not redrawn.
    impl_->document->on_lbutton_up(x, y, x, y, changed);
    // Takes the address and clears it, so a later click beside any link gives nothing instead of
    // the previous address.
    return std::exchange(impl_->clickedLink, std::nullopt);
}

}  // namespace platform
