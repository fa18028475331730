/*
 * Builds the page dots, spaces them evenly between the arrows and switches their numbers on and
 * off. setPageDot has to run before the other methods, because they look up or count the dots it
 * creates.
 */
#include "menu/FooterMC.h"

#include "engine/art/Binding.h"
#include "shell/ButtonManager.h"
#include "shell/Main.h"

namespace menu {

namespace {

const engine::Binding<FooterMC> binding{"FooterMC"};

}  // namespace

void FooterMC::setPageDot(int pageCount, int shownPage, const std::function<void(int)>& onDot) {
    for (int page = 1; page <= pageCount; ++page) {
        Clip& made = *dots_.emplace_back(emplaceChild<Clip>("PageDotMC"));
        made.setName("_pageMC" + std::to_string(page));
        made.clip("_suziMC").gotoAndStop(page);
        dotAnimEnd(page);
        // Has to follow dotAnimEnd, which hides the number of every dot, that of the shown page
        // included.
        made.clip("_suziMC").setVisible(page == shownPage);
        shell::Main::getInstance()->buttonManager->addEventListenerDownUp(
            made, [onDot, page] { onDot(page); }, shell::ButtonManager::PRESS_SCALE);
    }
    layOutDots();
}

void FooterMC::layOutDots() {
    const double left = leftBtn.x() + leftBtn.width() / 2;
    const double right = rightBtn.x() - rightBtn.width() / 2;
    const double width = dot(1).width();
    const auto count = static_cast<double>(dots_.size());
    // There is one gap more than there are dots, so the outer dots keep the same distance to the
    // arrows: 280 of room and 4 dots of 20 give gaps of 40, with the first centre at 50.
    const double gap = (right - left - count * width) / (count + 1);
    double x = left + gap + width / 2;
    for (const auto& each : dots_) {
        each->setX(x);
        x += width + gap;
    }
}

void FooterMC::dotAnimStart(int page) {
    dot(page).clip("_suziMC").show();
    dot(page).gotoAndPlay("ANIM_START");
}

void FooterMC::dotAnimEnd(int page) {
    dot(page).clip("_suziMC").hide();
    dot(page).gotoAndStop("ANIM_END");
}

void FooterMC::showArrowsFor(int page) {
    leftBtn.setVisible(page > 1);
    rightBtn.setVisible(page < std::ssize(dots_));
}

}  // namespace menu
