#pragma once

#include "engine/art/Performance.h"
#include "engine/display/Clip.h"

namespace engine {

/// A placed rig. Its parent's playhead gives it its pose and looks; its own runs its motions, so it goes on breathing
/// in a clip that has stopped, and freezes when it is stopped itself.
class Puppet final : public Clip {
public:
    /// `phase` shifts the idle motions by that many frames.
    Puppet(std::shared_ptr<const Performance> performance, int phase);

    /// Takes what the performance has for the parent's `frame`.
    void act(int frame);
    /// Runs `motion`, which the rig must have, whenever `driver` is playing.
    void addDriver(Clip& driver, std::string motion);
    /// Ends the breathing and blinking of every rig below `root`, for a still picture.
    static void stillAll(Container& root);

    Rect measure(const Matrix& transform) const override;
    bool covers(Point local) const override;
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    struct RunningMotion {
        std::string name;
        int age = 0;
        /// Rises as the motion sets in and falls as it dies away.
        double weight = 0;
        bool wanted = true;
    };
    struct Driver {
        Weak<Clip> clip;
        std::string motion;
        bool playing = true;
    };
    /// The rig as it stands now.
    struct Posed {
        std::vector<Matrix> bones;
        std::vector<Performance::Part> parts;

        Matrix matrixOf(const Performance::Part& part) const { return bones[part.layer->bone] * part.layer->matrix; }
    };

    void onAdvanced() override;
    void onRestarted() override;
    Matrix jointMatrix(int joint) const override;

    void updateWantedMotions();
    void want(const std::string& motion);
    const Posed& posed() const;

    std::shared_ptr<const Performance> performance_;
    int phase_;
    int actedFrame_ = 1;
    /// Frames played since it started.
    int age_ = 0;
    bool idles_;
    std::vector<RunningMotion> motions_;
    std::vector<Driver> drivers_;
    /// Worked out only when somebody looks, so that ticking stays cheap.
    mutable std::optional<Posed> posed_;
};

}  // namespace engine
