#pragma once

#include "stage/StageScript.h"

namespace stage {

/// A stage with an inside and, to its right, an outside, between which the player changes with the stage's own
/// "button_outside" and "button_inside". Play begins inside. The clear happens outside and its after-scene inside.
class TwoAreaScript : public StageScript {
public:
    using StageScript::StageScript;

protected:
    /// Declares the taps of both buttons and hides them; the script shows `button_outside` when the way is open.
    void declareAreaButtons();
    /// Conditions for the rules of each area.
    Condition inside() const;
    Condition outside() const;

    /// The first visit outside, which shows `button_inside` when it is over.
    virtual void discoverOutside() = 0;
    /// Any later visit.
    virtual void revisitOutside() {}
    /// Whether `button_outside` counts at this moment.
    virtual bool mayGoOutside() const { return true; }
    /// Starts outside, as on a later visit but without the button's sound.
    void resumeOutside();

    /// `gotoBad`, with both buttons gone.
    void fail(int badNo, Ending ending);
    /// `gotoClear`, with both buttons gone and `afterScene` playing inside, `wait` frames before the result.
    void clearAndReturn(Ending ending, Clip& afterScene, int wait);

    Clip& button_outside = clip("button_outside");
    Clip& button_inside = clip("button_inside");

private:
    enum Area { AREA_INSIDE, AREA_OUTSIDE };

    void changeArea(Area area);
    void goInside();
    void goOutside();
    void hideButtons();

    Area areaNo = AREA_INSIDE;
    bool isFirst2men = true;
};

}  // namespace stage
