#pragma once

#include "stage/Types.h"

namespace stage {

/// A panel of colour buttons: one tap chooses a colour, a second one confirms it. For each colour the panel holds
/// "btn_off_COLOUR" and "btn_on_COLOUR"; the latter loops from "fuwafuwa" and plays once from "kettei".
/// The script plays the sounds.
class SelectButtons {
public:
    SelectButtons(Clip& panel, const Names& colours);

    Clip& offButton(const std::string& colour) const { return panel_.clip("btn_off_" + colour); }
    Clip& onButton(const std::string& colour) const { return panel_.clip("btn_on_" + colour); }
    const Clips& offButtons() const { return offButtons_; }
    /// These move, so the script registers them with `initAnimation`.
    const Clips& onButtons() const { return onButtons_; }

    bool isChosen(const std::string& colour) const { return onButton(colour).visible(); }
    void choose(const std::string& colour);
    /// Shows every colour unchosen.
    void unchoose();
    /// Leaves only this colour's button, acting its confirmation.
    void confirm(const std::string& colour);
    /// While something else has the scene, the panel is half transparent and its chosen button stands still.
    void setDimmed(bool dimmed);

private:
    Clip& panel_;
    Clips offButtons_;
    Clips onButtons_;
};

}  // namespace stage
