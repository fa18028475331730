#pragma once

#include <functional>

#include "engine/display/Clip.h"

namespace menu {

/// Two arrows, and between them a dot for each page. The screen registers the arrows itself.
class FooterMC final : public engine::Clip {
public:
    FooterMC() : Clip("FooterMC") {}

    /// Builds the dots, that of `shownPage` with its number. `onDot` gets the page of the dot that was pressed.
    void setPageDot(int pageCount, int shownPage, const std::function<void(int page)>& onDot);
    void dotAnimStart(int page);
    void dotAnimEnd(int page);
    /// Shows the arrows that lead somewhere from `page`.
    void showArrowsFor(int page);

    Clip& leftBtn = clip("leftBtn");
    Clip& rightBtn = clip("rightBtn");

private:
    Clip& dot(int page) const { return *dots_.at(page - 1); }
    void layOutDots();

    std::vector<std::shared_ptr<Clip>> dots_;
};

}  // namespace menu
