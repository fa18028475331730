#pragma once

#include "stage/Types.h"

namespace stage {

/// A close-up over the scene, with a backdrop area beneath it that keeps taps from the scene. Its clip waits hidden on
/// frame 1, opens from frame 2, rests on a labelled frame, closes from the label "close" and wraps round to frame 1.
class ZoomView {
public:
    ZoomView(Clip& view, Clip& backdrop, std::string restLabel = "openEnd");

    /// A view that is still closing is neither.
    bool isClosed() const { return view_.currentFrame() == 1; }
    bool isOpen() const { return view_.visible() && view_.currentLabel() == restLabel_; }
    /// Whether the scene is covered: from `open` to the end of the closing.
    bool coversScene() const { return backdrop_.visible(); }

    /// Shows the backdrop and opens the view, whose taps are turned on.
    void open();
    void close() { view_.gotoAndPlay("close"); }
    /// True in the one frame in which the closing ends; the backdrop is then hidden. Ask in every frame.
    bool finishClosing();

private:
    Clip& view_;
    Clip& backdrop_;
    std::string restLabel_;
};

}  // namespace stage
