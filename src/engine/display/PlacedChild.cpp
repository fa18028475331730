/*
 * Turns one placement into a display object and keeps it in step with the frames handed to
 * showFrame. The constructor picks a create overload by the kind of content, writes the tracks of
 * frame 1 and leaves the object absent. After that showFrame tells three cases apart: outside the
 * placement's frames, coming in, which goes through start, and staying in, where just the keyed
 * properties are written again. Mounting is a step of its own because it needs the siblings'
 * finished objects.
 */
#include "engine/display/PlacedChild.h"

#include <algorithm>
#include <cmath>

#include "engine/art/Binding.h"
#include "engine/display/Graphic.h"
#include "engine/display/Puppet.h"
#include "engine/display/TextField.h"

namespace engine {

namespace {

using enum Tracks::Property;

// The clamp has to come before the cast, since converting a double that does not fit a byte is
// undefined. 300 becomes 255, -4 becomes 0 and 127.9 is cut to 127.
ColorTransform tintAt(const Tracks& tracks, int frame) {
    const auto channel = [&](Tracks::Property property) {
        return static_cast<std::uint8_t>(std::clamp(tracks.at(property, frame), 0.0, 255.0));
    };
    return ColorTransform::tint({channel(TINT_RED), channel(TINT_GREEN), channel(TINT_BLUE)},
                                tracks.at(TINT_AMOUNT, frame));
}

}  // namespace

PlacedChild::PlacedChild(const Placement& placement) : placement_(&placement) {
    std::visit([this](const auto& content) { create(content); }, placement.content);
    object_->setName(placement.name);
    object_->setEffects(placement.effects);
    if (placement.hidden) object_->hide();
    // With its own switch off but its children's on, containers inside the clip could still claim
    // a tap. With both off, a tap on the content can at most fall to an enabled ancestor.
    if (clip_ && !placement.takesTaps) {
        clip_->setTapEnabled(false);
        clip_->setChildrenTapEnabled(false);
    }
    // Unkeyed properties get their values here, as showFrame rewrites keyed ones alone while the
    // object stays present.
    writeTracks(1, true);
    leave();
}

void PlacedChild::create(const Placement::Picture& picture) {
    auto graphic = std::make_shared<Graphic>(picture.visuals.front(), picture.isArea);
    graphic_ = graphic.get();
    object_ = graphic;
    // Only a container can be a tap's target or refuse one.
    if (placement_->name.empty() && placement_->takesTaps) return;
    auto clip = std::make_shared<Clip>();
    clip->addChild(std::move(graphic));
    clip_ = clip.get();
    object_ = std::move(clip);
}

void PlacedChild::create(const Placement::Nested& nested) {
    auto clip = instantiate(nested.symbol);
    clip_ = clip.get();
    object_ = std::move(clip);
}

// The phase is the whole part of the starting x without its sign, so -120.7 gives 120. It must not
// be negative, because the puppet adds it to its age for an index.
void PlacedChild::create(const Placement::Actor& actor) {
    // Twins that stand apart do not blink in step.
    auto puppet = std::make_shared<Puppet>(actor.performance, static_cast<int>(std::abs(placement_->tracks.at(X, 1))));
    clip_ = puppet_ = puppet.get();
    object_ = std::move(puppet);
}

void PlacedChild::create(const Placement::Text& text) {
    // The field becomes editable when the placement carries maxChars; a carried 0 sets no limit.
    auto field = std::make_shared<TextField>(text.box, text.style, text.text);
    if (text.maxChars) field->setEditable(true, *text.maxChars);
    object_ = std::move(field);
}

void PlacedChild::create(const Placement::MotionDriver&) {
    auto clip = std::make_shared<Clip>();
    clip_ = clip.get();
    object_ = std::move(clip);
}

bool PlacedChild::removedItself() const {
    return clip_ && clip_->removedItself_;
}

void PlacedChild::mount(std::span<const PlacedChild> siblings) {
    const auto& carrier = placement_->carrier;
    if (!carrier) return;
    // The carrier is found by index, so the span must hold the siblings in the order of their
    // placements.
    const PlacedChild& sibling = siblings[carrier->placement];
    object_->mount_ =
        std::make_unique<DisplayObject::Mount>(DisplayObject::Mount{*sibling.object_, carrier->bone, carrier->upright});
    if (const auto* driver = std::get_if<Placement::MotionDriver>(&placement_->content)) {
        // The carrier of a motion driver must be an actor, since puppet_ stays null for other
        // content.
        sibling.puppet_->addDriver(*clip_, driver->motion);
    }
}

void PlacedChild::leave() {
    object_->present_ = false;
}

void PlacedChild::showFrame(int frame) {
    // The exchange stores the new presence and yields the old one. For a placement present on
    // frames 5 to 9, arriving at 5 starts the object, while a jump from 7 back to 6 merely updates
    // it.
    const bool wasPresent = std::exchange(object_->present_, placement_->isPresent(frame));
    if (!object_->present_) return;
    if (!wasPresent) {
        start(frame);
    } else if (placement_->tracks.hasKeys()) {
        writeTracks(frame, false);
    }
    driveContent(frame);
}

void PlacedChild::start(int frame) {
    // The first start keeps an earlier setVisible or setText, and the unkeyed properties as they
    // stand. Later starts put the placement's values back.
    const bool isUsed = !std::exchange(untouched_, false);
    writeTracks(frame, isUsed);
    if (isUsed) {
        object_->setVisible(!placement_->hidden);
        if (clip_) clip_->restart();
        if (const auto* text = std::get_if<Placement::Text>(&placement_->content)) {
            static_cast<TextField&>(*object_).setText(text->text);
        }
    }
    if (const auto* nested = std::get_if<Placement::Nested>(&placement_->content)) {
        clip_->fastForward(nested->startFrame);
        // A held clip gets its frame from driveContent; one that is not held is left to its own
        // timeline.
        clip_->held_ = nested->followsParent || placement_->tracks.at(FRAME, frame) > 0;
    }
}

void PlacedChild::writeTracks(int frame, bool all) {
    const Tracks& tracks = placement_->tracks;
    const auto write = [&](Tracks::Property property, double& field) {
        if (all || tracks.isKeyed(property)) field = tracks.at(property, frame);
    };
    DisplayObject& object = *object_;
    write(X, object.position_.x);
    write(Y, object.position_.y);
    write(SCALE_X, object.scaleX_);
    write(SCALE_Y, object.scaleY_);
    write(ROTATION, object.rotation_);
    write(ALPHA, object.alpha_);
    write(PIVOT_X, object.pivot_.x);
    write(PIVOT_Y, object.pivot_.y);
    if (all || tracks.isKeyed(TINT_AMOUNT)) object.color_ = tintAt(tracks, frame);
}

void PlacedChild::driveContent(int frame) {
    const Tracks& tracks = placement_->tracks;
    if (puppet_) {
        puppet_->act(frame);
    } else if (const auto* nested = std::get_if<Placement::Nested>(&placement_->content)) {
        if (!clip_->held_) return;
        // The frame track is rounded, so 3.6 shows frame 4, and passing playing_ keeps the clip's
        // play state through the jump.
        clip_->jump(nested->followsParent ? frame : static_cast<int>(std::lround(tracks.at(FRAME, frame))),
                    clip_->playing_);
    } else if (graphic_ && tracks.isKeyed(DRAWING)) {
        const auto& visuals = std::get<Placement::Picture>(placement_->content).visuals;
        // The track value is an index from zero, cut to a whole number: 2 picks the third visual.
        // It must lie within the list.
        graphic_->setVisual(visuals[static_cast<std::size_t>(tracks.at(DRAWING, frame))]);
    }
}

}  // namespace engine
