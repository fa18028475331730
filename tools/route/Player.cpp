/*
 * Plays a written route against the session and photographs it on the way. `play` takes the
 * commands in order; `run` matches each against a table of patterns and passes the work to the
 * driver, the session or a method here. Whatever goes wrong is thrown as an exception and comes
 * back from `play` as one line of text. Pictures come from two hooks, one after each frame and one
 * at each pop-up, as well as from the commands themselves; all pass through `shoot`, which
 * captions them by `command_`.
 */
#include "Player.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "Failure.h"
#include "Instances.h"
#include "engine/Runtime.h"
#include "game/GameScene.h"
#include "progress/Pro.h"
#include "shell/Main.h"
#include "shell/SceneClass.h"
#include "shell/SceneController.h"
#include "stage/Registration.h"
#include "stage/STAGE_BASE.h"

namespace route {
namespace {

using engine::Clip;
using shell::SceneId;
using Words = std::vector<std::string>;

constexpr int FRAMES_PER_SHOT = 12;
/// Long enough for the result to show its stickers and buttons.
constexpr int RESULT_FRAMES = 200;

const std::map<std::string, SceneId> SCENES{
    {"title", SceneId::TITLE}, {"select", SceneId::SELECT}, {"game", SceneId::GAME}, {"album", SceneId::STICKER}};
const std::map<std::string, std::string> ARROWS{
    {"left", "leftBtn"}, {"right", "rightBtn"}, {"up", "upBtn"}, {"down", "downBtn"}};

Words split(const std::string& text) {
    std::istringstream stream(text);
    // Splits at any run of white space, so blank text gives no words.
    return {std::istream_iterator<std::string>(stream), {}};
}

/// The words that stand where `pattern` has "_", and all from where it has "..."; nothing if the rest differs.
std::optional<Words> match(const std::string& pattern, const Words& words) {
    // For example, "until label _ _ ..." against "until label door walk left" gives door, walk,
    // left. "..." may also stand for nothing, so a bare "expect items" matches and asks for an
    // empty bar.
    Words arguments;
    auto word = words.begin();
    for (const std::string& part : split(pattern)) {
        if (part == "...") {
            arguments.insert(arguments.end(), word, words.end());
            return arguments;
        }
        // The end is tested first, because `word` must not be read there.
        if (word == words.end() || (part != "_" && part != *word)) return std::nullopt;
        if (part == "_") arguments.push_back(*word);
        ++word;
    }
    // Words left over spoil the match: "tap a b" is not "tap _".
    return word == words.end() ? std::optional(arguments) : std::nullopt;
}

int number(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // `end` stops at the first character that is no digit, so "12a" fails here, and so do "-3" and
    // a number too large for an `int`. The read at `end` stays within the string's closing null.
    if (error != std::errc() || *end != '\0' || value < 0) throw Failure("expected a number, saw \"{}\"", word);
    return value;
}

template <class Value>
const Value& named(const std::map<std::string, Value>& choices, const std::string& word) {
    if (const auto found = choices.find(word); found != choices.end()) return found->second;
    throw Failure("\"{}\" is not one of this command's choices", word);
}

/// The longest animation that is playing in the stage, with its frame: what an artist would look up.
std::string runningAnimation(const Clip& stage) {
    const Clip* longest = nullptr;
    findClip(stage, [&](const Clip& clip) {
        // Unnamed clips and those whose name starts with "normal" run for decoration and would
        // crowd out the animation that matters.
        const bool isIdlePicture = clip.name().empty() || clip.name().starts_with("normal");
        const bool runs = !isIdlePicture && clip.isShown() && clip.isPlaying() && clip.totalFrames() > 1;
        // The strict comparison keeps the first of equally long clips, in breadth-first order.
        if (runs && (!longest || clip.totalFrames() > longest->totalFrames())) longest = &clip;
        return false;
    });
    return longest ? fmt::format("{} {}", longest->name(), longest->currentFrame()) : "";
}

}  // namespace

Player::Player(const Route& route, const Options& options, Session& session, Entrance entrance)
    : route_(route),
      options_(options),
      session_(session),
      entrance_(std::move(entrance)),
      afterFrame_(session.afterFrame),
      driver_(session, options.pauseEvery) {
    // The session's earlier hook is kept and still runs first; the destructor puts it back. Both
    // hooks hold `this`, so the player must not be moved.
    session_.afterFrame = [this] {
        afterFrame_();
        shootNowAndThen();
    };
    driver_.onPopUp = [this] { shoot(); };
}

Player::~Player() {
    session_.afterFrame = std::move(afterFrame_);
}

std::optional<std::string> Player::play() {
    std::optional<std::string> failure;
    try {
        for (const Command& command : route_.commands) {
            // Set before the command runs, since the pictures taken during it and the failure text
            // below read it.
            command_ = &command;
            run(command.text);
            // The first command merely leads to the stage, so no picture is forced after it.
            if (&command != &route_.commands.front()) shoot();
        }
        // Inside the `try`, so trouble while the result is watched is reported under the last
        // command.
        watchResult();
    } catch (const std::exception& error) {
        failure = fmt::format("{}:{}: {}: {}", route_.file.string(), command_->line, command_->text, error.what());
        shoot();
    }
    // Done after a failure too, so the sheets show how the route got there.
    if (!options_.shots.empty()) shots_.write(options_.shots / (route_.file.stem().string() + "-" + route_.name));
    return failure;
}

void Player::run(const std::string& text) {
    Driver& driver = driver_;
    // Filled once a pattern has matched. The actions below refer to it, so they must not be called
    // before that.
    Words a;
    const auto readyInstance = [&](const std::string& path) -> Clip& {
        driver.waitUntilReady();
        // The picture shows the state just before the command acts. The clip is looked up after
        // the wait, so it may have appeared during it.
        shoot();
        return driver.instance(path);
    };
    // The forms with "now" skip the wait for readiness, to play while the stage is busy. "touch"
    // presses the middle of a clip whether or not the press reaches it, where "tap" fails if it
    // cannot.
    const std::pair<const char*, std::function<void()>> grammar[]{
        {"stage _", [&] { startStage(a[0]); }},
        {"tutorial", [&] { startTutorial(); }},
        {"tap _", [&] { driver.tap(readyInstance(a[0])); }},
        {"now tap _", [&] { driver.tap(driver.instance(a[0])); }},
        {"touch _", [&] { session_.tap(driver.instance(a[0]).globalBounds().centre()); }},
        {"drag _ _", [&] { driver.drag(number(a[0]), readyInstance(a[1]), true); }},
        {"now drag _ _", [&] { driver.drag(number(a[0]), driver.instance(a[1]), false); }},
        {"arrow _", [&] { driver.press(named(ARROWS, a[0]), true); }},
        {"start", [&] { driver.press("startBtn", true); }},
        {"now start", [&] { driver.press("startBtn", false); }},
        {"menu", [&] { driver.openAndCloseMenu(); }},
        {"retry", [&] { retry(); }},
        {"wait _", [&] { wait(number(a[0])); }},
        {"suspend _", [&] { session_.stayAway(number(a[0])); }},
        {"until visible _", [&] { untilClip(a[0], "visible", [](Clip& clip) { return clip.isShown(); }); }},
        {"until hidden _", [&] { untilClip(a[0], "hidden", [](Clip& clip) { return !clip.isShown(); }); }},
        {"until stopped _", [&] { untilClip(a[0], "stopped", [&](Clip& clip) { return isAtRest(clip); }); }},
        {"until finished _",
         [&] { untilClip(a[0], "finished", [](Clip& clip) { return clip.isShown() && clip.isOnLastFrame(); }); }},
        {"until label _ _ ...", [&] { untilLabel(a[0], fmt::to_string(fmt::join(a.begin() + 1, a.end(), " "))); }},
        {"until frame _ _",
         [&] { untilClip(a[0], "on frame " + a[1], [&](Clip& clip) { return clip.currentFrame() == number(a[1]); }); }},
        {"until step _",
         [&] { driver.waitUntil("step " + a[0], [&] { return driver.game().stage()._step == number(a[0]); }); }},
        {"expect playing", [&] { driver.waitUntilReady(); }},
        {"expect end _", [&] { expectEnd(a[0]); }},
        {"expect scene _", [&] { driver.waitForScene(named(SCENES, a[0])); }},
        {"expect items ...", [&] { expectItems(a); }},
        {"expect visible _", [&] { expectVisible(a[0], true); }},
        {"expect hidden _", [&] { expectVisible(a[0], false); }},
        {"expect sticker _", [&] { expectSticker(number(a[0]), true); }},
        {"expect no sticker _", [&] { expectSticker(number(a[0]), false); }},
    };
    const bool isFirst = command_ == &route_.commands.front();
    // Catches both mistakes at once: a first command that is no start, and a start that comes
    // later.
    if (isFirst != (text.starts_with("stage ") || text == "tutorial")) {
        throw Failure("a route has one \"stage TAG\" or \"tutorial\", at its start");
    }
    const Words words = split(text);
    for (const auto& [pattern, action] : grammar) {
        if (const auto arguments = match(pattern, words)) {
            a = *arguments;
            return action();
        }
    }
    throw Failure("there is no such command");
}

void Player::startStage(const std::string& tag) {
    // Kept for `expectSticker`, which looks up stickers by stage number.
    stageNo_ = session_.stageNoOf(tag);
    if (!stage::Registration::exists(tag)) throw Failure("the stage has no script");
    // A given entrance replaces everything below: the restart, the choice of stage and the wait
    // for the game.
    if (entrance_) return entrance_(stageNo_);
    session_.restartWithStagesOpen([&](const std::string& other) { return other == tag; });
    // Straight from the app's start, which switches on the interstitials of an idle minute and of a return to the
    // app; the title, which would switch them off, never starts.
    session_.main().pro->setStageSelectNo(stageNo_);
    session_.main().sceneController->toScene(SceneId::GAME);
    driver_.waitForScene(SceneId::GAME);
}

void Player::startTutorial() {
    stageNo_ = 1;
    driver_.waitForScene(SceneId::TITLE);
    Clip& startBtn = driver_.instance("startBtn");
    // `tap` fails at once on a button that is covered, so it has to be free beforehand.
    driver_.waitUntil("the title's start button to take a tap",
                      [&] { return session_.tapPointOf(startBtn).has_value(); });
    driver_.tap(startBtn);
    driver_.waitForScene(SceneId::GAME);
}

void Player::retry() {
    // Does nothing while the stage is still being played; after its end the result is seen through
    // first.
    watchResult();
    driver_.retry();
}

// What the return to the app brought stands through the wait, as if the player were looking at it.
void Player::wait(int frames) {
    while (frames-- > 0) {
        driver_.waitFrame();
    }
    // Reached for "wait 0" as well, which passes no frame but still closes what stands open.
    session_.closeWhatTheReturnBrought();
}

bool Player::isAtRest(const Clip& clip) const {
    // In `STEP_STOP` the stage is merely held, so a clip that stands still then has not come to
    // rest and the wait goes on.
    const bool isOnlyPaused = session_.game() && session_.game()->stage()._step == stage::STAGE_BASE::STEP_STOP;
    return !clip.isPlaying() && !isOnlyPaused;
}

void Player::untilClip(const std::string& path, const std::string& state, const std::function<bool(Clip&)>& holds) {
    // The clip must exist when the command starts. It is held weakly because the stage may delete
    // it during the wait, which then fails at once instead of running out its patience.
    const engine::Weak<Clip> clip = driver_.instance(path);
    try {
        driver_.waitUntil(
            path + " " + state, [&] { return clip && holds(*clip.get()); }, [&] { return !clip; });
    } catch (const Failure& failure) {
        // A clip that is gone has no state to add, so the failure goes on as it is.
        if (!clip) throw;
        throw Failure("{}; it is {} on frame {}", failure.what(), clip->isShown() ? "visible" : "hidden",
                      clip->currentFrame());
    }
}

void Player::untilLabel(const std::string& path, const std::string& label) {
    // A misspelt label is reported here instead of after a long wait for a frame that cannot come.
    if (!driver_.instance(path).frameOf(label)) throw Failure("{} has no such label", path);
    untilClip(path, "on its label " + label, [&](Clip& clip) { return clip.currentLabel() == label; });
}

void Player::expectEnd(const std::string& tag) {
    const auto endTag = [this] { return driver_.game().stage().endTag; };
    // The tag alone is not enough: the result must be up as well. Any other end tag makes the wait
    // hopeless.
    driver_.waitUntil(
        "the result of " + tag, [&] { return driver_.game().pops().result() && endTag() == tag; },
        [&] { return !endTag().empty() && endTag() != tag; });
}

void Player::expectItems(const Words& numbers) {
    std::vector<int> expected;
    std::ranges::transform(numbers, std::back_inserter(expected), number);
    const std::vector<int>& held = driver_.game().itemBar().items();
    // Order and repeats count: a bar holding 3 1 does not meet "expect items 1 3".
    if (held != expected)
        throw Failure("expected the items [{}], saw [{}]", fmt::join(expected, " "), fmt::join(held, " "));
}

void Player::expectVisible(const std::string& path, bool visible) {
    if (driver_.instance(path).isShown() == visible) return;
    throw Failure("expected it {}, saw it {}", visible ? "visible" : "hidden", visible ? "hidden" : "visible");
}

void Player::expectSticker(int slot, bool owned) {
    const int state = session_.main().pro->getStickerStatLocal(stageNo_, slot);
    if (state == 0) throw Failure("the stage has no such sticker");
    // With an entrance, "expect no sticker" accepts an owned one, because `startStage` then skips
    // its own restart and the sticker may come from earlier play. A slot without a sticker has
    // already failed above.
    if ((state == progress::Tables::STICKER_STEP_KAIHO) == owned || (!owned && entrance_)) return;
    throw Failure("expected it {}, saw it {}", owned ? "owned" : "not owned", owned ? "not owned" : "owned");
}

// The result asks for its pictures and sounds as it unfolds, so it is seen through before it is left.
void Player::watchResult() {
    if (!session_.game() || !session_.game()->pops().result()) return;
    wait(RESULT_FRAMES);
    shoot();
}

void Player::shootNowAndThen() {
    const game::GameScene* game = session_.game();
    // Pop-ups and the result are left to `onPopUp` and `watchResult`, which choose their own
    // moment.
    if (!game || game->pops().holdsStage() || !game->stage().endTag.empty()) return;
    if (game->cutIn().isRunning()) {
        const Clip& cutIn = game->clip("cutInMC");
        // Waits until the cut-in is fully opaque and its animation is at the end. The flag is set
        // last in the chain, so earlier frames do not use up the single picture.
        if (cutIn.alpha() == 1 && cutIn.clip("_cutInSetMC").isOnLastFrame() && !std::exchange(hasShotCutIn_, true))
            shoot();
    } else if (++framesSinceShot_ >= FRAMES_PER_SHOT) {
        shoot();
    }
}

void Player::shoot() {
    const shell::Scene* scene = session_.main().sceneController->startedScene();
    // The driver's routine pauses leave no pictures. The count is not reset then, so a picture
    // that fell due is taken once the pause is over.
    if (options_.shots.empty() || !scene || driver_.isPausing()) return;
    framesSinceShot_ = 0;
    // The scene alone: a tap's ripple would cover the very thing that the tap has changed.
    engine::DrawList screen;
    scene->draw(screen, {});
    const game::GameScene* game = session_.game();
    const bool isActing = game && !game->cutIn().isRunning() && !game->pops().holdsStage() &&
                          game->stage()._step != stage::STAGE_BASE::STEP_GAME;
    const std::string animation = isActing ? runningAnimation(game->stage()) : "";
    shots_.add(std::move(screen),
               fmt::format("{}: {}", command_->line, animation.empty() ? command_->text : animation));
}

}  // namespace route
