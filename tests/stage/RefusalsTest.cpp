#include <variant>

#include "ads/AdManager.h"
#include "stage/StageFixture.h"

namespace fixture {
namespace {

using stage::STAGE_BASE;

/// A tap on a part of the stage, at a point where it takes the tap.
struct Tap {
    std::string path;
};
/// An item of the bar let go over a part of the stage.
struct Drop {
    int itemNo;
    std::string path;
};
/// One of the game screen's arrows, and the scroll that follows.
struct Arrow {
    std::string control;
};
/// Waits until a part of the stage stands on a frame with this label, or with none given, until it is shown.
struct Until {
    std::string path, label;
};
using Move = std::variant<Tap, Drop, Arrow, Until>;

/// A stage played from the start of a retry, as far as the moves take it.
struct Start {
    std::string tag;
    int checkpoint = 0;
    std::vector<Move> moves;
};

/// What sets a refusal off, the clip that plays it and the idle picture that it stands in for.
struct Refusal {
    Move move;
    std::string clip, idle;
};

/// What the player does, once a refusal has started, to bring on an ending or, with no end tag, a step that replaces
/// the idle picture.
struct Outcome {
    std::string endTag;
    std::vector<Move> moves;
};

/// A stage whose figures refuse what they are handed, with the endings that may start while they do.
struct StageRefusals {
    Start start;
    std::vector<Refusal> refusals;
    std::vector<Outcome> outcomes;
};

/// The named parts of the stage on show, by their paths.
using Picture = std::vector<std::string>;

class Refusals : public StageFixture {
protected:
    void SetUp() override { main().adManager->enableNoAdsMode(); }

    /// Plays the start, then `aside` or, without it, as many frames as it took the last time, then `moves`. Answers
    /// the pictures of every frame from the one that acts on the last move until `isOver`.
    std::vector<Picture> follow(const Start& start, const Move* aside, int& asideFrames, const std::vector<Move>& moves,
                                const std::function<bool()>& isOver) {
        resume(start.tag, start.checkpoint);
        for (const Move& move : start.moves) {
            waitUntilReady();
            make(move);
        }
        waitUntilReady();
        if (aside) {
            const std::uint64_t before = app.runtime().tickCount();
            make(*aside);
            asideFrames = static_cast<int>(app.runtime().tickCount() - before);
        } else {
            app.step(asideFrames);
        }
        if (onAside) onAside(aside != nullptr);
        for (const Move& move : moves) {
            if (onLastMove && &move == &moves.back()) onLastMove(aside != nullptr);
            make(move);
        }
        std::vector<Picture> pictures{onShow()};
        while (!isOver() && pictures.size() < MAX_FRAMES) {
            app.step();
            pictures.push_back(onShow());
        }
        return pictures;
    }

    /// Each with whether the aside was played.
    std::function<void(bool)> onAside, onLastMove;

private:
    static constexpr std::size_t MAX_FRAMES = 3000;

    bool isReady() const {
        return script()._step == STAGE_BASE::STEP_GAME && script().itemRequests.empty() &&
               !scene().itemBar().isMoving() && !scene().scroller().isScrolling();
    }

    /// Closes the item-get pop-ups on the way.
    void waitUntilReady() {
        for (;;) {
            framesUntil([&] { return !script().itemRequests.empty() || isReady(); });
            if (script().itemRequests.empty()) return;
            runUntilOpen([&] { return scene().pops().itemGet(); });
            close(*scene().pops().itemGet());
        }
    }

    void make(const Move& move) {
        if (const auto* touch = std::get_if<Tap>(&move)) {
            const auto point = app.tapPointOf(part(touch->path));
            if (!point) throw std::runtime_error(touch->path + " takes no tap");
            app.press(*point);
            app.release(*point);
            app.step();
        } else if (const auto* drop = std::get_if<Drop>(&move)) {
            const std::vector<int>& items = scene().itemBar().items();
            const auto held = std::ranges::find(items, drop->itemNo);
            if (held == items.end()) throw std::runtime_error("item " + std::to_string(drop->itemNo) + " is not held");
            drag(slot(static_cast<int>(held - items.begin()) + 1), part(drop->path));
        } else if (const auto* arrow = std::get_if<Arrow>(&move)) {
            tap(scene().clip(arrow->control));
            framesUntil([&] { return !scene().scroller().isScrolling(); });
        } else {
            const auto& until = std::get<Until>(move);
            framesUntil([&] {
                const engine::Clip& clip = part(until.path);
                return until.label.empty() ? clip.visible() : clip.currentLabel() == until.label;
            });
        }
    }

    Picture onShow() const {
        Picture shown;
        const std::function<void(const engine::Container&, const std::string&)> visit =
            [&](const engine::Container& parent, const std::string& path) {
                for (const auto& child : parent.children()) {
                    if (!child->visible() || !child->isPresent()) continue;
                    const std::string childPath = child->name().empty() ? path : path + "." + child->name();
                    if (!child->name().empty()) shown.push_back(childPath);
                    if (const auto* container = dynamic_cast<const engine::Container*>(child.get())) {
                        visit(*container, childPath);
                    }
                }
            };
        visit(script(), "");
        return shown;
    }
};

std::string differences(const Picture& expected, const Picture& seen) {
    std::string text;
    for (const std::string& path : expected) {
        if (std::ranges::find(seen, path) == seen.end()) text += " " + path + " hidden;";
    }
    for (const std::string& path : seen) {
        if (std::ranges::find(expected, path) == expected.end()) text += " " + path + " shown;";
    }
    return text;
}

/// Fails at the first frame whose picture differs from the plain play's.
void expectTheSame(const std::vector<Picture>& seen, const std::vector<Picture>& plain) {
    EXPECT_EQ(seen.size(), plain.size());
    for (std::size_t frame = 0; frame < std::min(seen.size(), plain.size()); ++frame) {
        if (seen[frame] == plain[frame]) continue;
        ADD_FAILURE() << "frame " << frame << ":" << differences(plain[frame], seen[frame]);
        return;
    }
}

TEST_F(Refusals, AnEndingThatStartsDuringARefusalShowsWhatItWouldShowWithoutOne) {
    const std::vector<StageRefusals> stages{
        {.start = {"PARASOL", 0, {Tap{"stageAnim.hitArea_table"}}},
         .refusals = {{Drop{1, "stageAnim.normal_ojo"}, "stageAnim.ng_ojo", "stageAnim.normal_ojo"}},
         .outcomes = {{"CLEAR1", {Drop{1, "stageAnim.swipeHitArea_sp"}}}}},
        {.start = {"KESHIGOMU", 0, {Tap{"stageAnim.hitArea_kuroko"}}},
         .refusals = {{Drop{1, "stageAnim.hitArea_ojo"}, "stageAnim.ng_ojo", "stageAnim.normal_ojo"},
                      {Drop{1, "stageAnim.normal_teacher"}, "stageAnim.ng_teacher", "stageAnim.normal_teacher"}},
         .outcomes = {{"BAD1", {Tap{"stageAnim.hitArea_ojo"}}},
                      {"BAD1", {Drop{1, "stageAnim.swipeHitArea_blue"}, Tap{"stageAnim.hitArea_ojo"}}},
                      {"BAD2", {Tap{"stageAnim.hitArea_keshigomu"}}},
                      {"CLEAR1", {Drop{1, "stageAnim.swipeHitArea_blue"}, Tap{"stageAnim.hitArea_keshigomu"}}}}},
        {.start = {"DOG",
                   0,
                   {Tap{"stageAnim.hitArea_scop"}, Drop{1, "stageAnim.hitArea_sand"}, Drop{2, "stageAnim.hitArea_dog"},
                    Tap{"stageAnim.hitArea_ball"}}},
         .refusals = {{Drop{3, "stageAnim.swipeHitArea_ojo"}, "stageAnim.ng_ojo", "stageAnim.normal_ojo"}},
         .outcomes = {{"CLEAR1", {Drop{3, "stageAnim.swipeHitArea_sp"}}}}},
        {.start = {"IRUKA", 0, {Tap{"hitArea_kasa"}}},
         .refusals = {{Drop{1, "normal_ojo"}, "ng_ojo", "normal_ojo"}},
         .outcomes = {{"BAD1", {Tap{"hitArea_staff"}}},
                      // The first show is no ending, but it takes her idle picture's place too.
                      {"", {Drop{1, "swipeHitArea_blue"}, Tap{"hitArea_staff"}}}}},
        {.start = {"SOKUTEI", 1, {Tap{"hitArea_heel"}, Arrow{"rightBtn"}}},
         .refusals = {{Tap{"hitArea_card"}, "anim_blue", "normal_blue"}},
         .outcomes = {{"BAD1", {Tap{"hitArea_machine"}}},
                      {"BAD2", {Drop{1, "swipeHitArea_ojo"}}},
                      {"BAD3", {Tap{"hitArea_blue"}}},
                      {"CLEAR1", {Drop{1, "swipeHitArea_blue"}}}}},
    };
    for (const StageRefusals& stage : stages) {
        for (const Refusal& refusal : stage.refusals) {
            onAside = [&](bool refused) {
                if (!refused) return;
                EXPECT_TRUE(part(refusal.clip).visible()) << "the refusal did not start";
                EXPECT_FALSE(part(refusal.idle).visible()) << "the refusal did not take the idle picture's place";
            };
            onLastMove = [&](bool refused) {
                if (refused) {
                    EXPECT_TRUE(part(refusal.clip).visible()) << "the refusal was over before the last move";
                }
            };
            for (const Outcome& outcome : stage.outcomes) {
                SCOPED_TRACE(stage.start.tag + ", " + refusal.clip + ", " +
                             (outcome.endTag.empty() ? "a step" : outcome.endTag) + " after " +
                             std::to_string(outcome.moves.size()) + " moves");
                const auto isOver = [&] {
                    return script()._step == (outcome.endTag.empty() ? STAGE_BASE::STEP_GAME : STAGE_BASE::STEP_END);
                };
                int refusalFrames = 0;
                const auto refused = follow(stage.start, &refusal.move, refusalFrames, outcome.moves, isOver);
                EXPECT_EQ(script().endTag, outcome.endTag);
                const auto plain = follow(stage.start, nullptr, refusalFrames, outcome.moves, isOver);
                EXPECT_EQ(script().endTag, outcome.endTag);
                expectTheSame(refused, plain);
            }
        }
    }
}

// These stages leave the young lady and the menu silent when they are handed what they do not take.
TEST_F(Refusals, ADropThatNothingTakesLeavesTheStageAsItWas) {
    // Longer than any answer would last.
    constexpr std::uint64_t A_WHILE = 60;
    const Start lastBeforeAnyHandOver{"LAST", 0, {Tap{"hitArea_needle"}, Tap{"hitArea_ribbon"}}};
    const Start lastAfterTheNeedle{
        "LAST", 0, {Tap{"hitArea_needle"}, Tap{"hitArea_ribbon"}, Drop{1, "swipeHitArea_green"}}};
    const struct {
        Start start;
        Drop drop;
    } cases[]{
        {lastBeforeAnyHandOver, {1, "swipeHitArea_ojo"}},
        {lastBeforeAnyHandOver, {3, "swipeHitArea_ojo"}},
        {lastAfterTheNeedle, {3, "swipeHitArea_ojo"}},
        {{"MIZUTAMARI", 0, {Arrow{"rightBtn"}, Tap{"hitArea_trunk"}, Tap{"hitArea_carpet"}, Arrow{"leftBtn"}}},
         {2, "swipeHitArea_ojo"}},
        {{"CAFE",
          0,
          {Tap{"hitArea_oji"}, Until{"hitArea_fukuro", ""}, Tap{"hitArea_fukuro"}, Tap{"hitArea_menu"},
           Until{"zoom_menu", "openEnd"}, Tap{"hitArea_menu_turn"}}},
         {1, "swipeHitArea_zoom_menu"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.start.tag + ", item " + std::to_string(each.drop.itemNo) + " on " + each.drop.path);
        const Move drop = each.drop;
        int frames = 0;
        const auto aWhile = [this] {
            return std::function<bool()>([this, start = std::optional<std::uint64_t>()]() mutable {
                if (!start) start = app.runtime().tickCount();
                return app.runtime().tickCount() - *start >= A_WHILE;
            });
        };
        onAside = [&](bool dropped) {
            if (dropped) {
                EXPECT_THAT(scene().itemBar().items(), testing::Contains(each.drop.itemNo)) << "it was taken";
            }
        };
        const int answers = timesPlayed("SE_NG");
        const auto seen = follow(each.start, &drop, frames, {}, aWhile());
        EXPECT_EQ(timesPlayed("SE_NG"), answers) << "it was answered";
        const auto plain = follow(each.start, nullptr, frames, {}, aWhile());
        expectTheSame(seen, plain);
    }
}

}  // namespace
}  // namespace fixture
