#pragma once

#include <optional>
#include <random>
#include <set>
#include <string>

#include "Session.h"

namespace route {

/// A player who taps and drags at random. The same seed plays the same game: an even one on a fresh save, an odd one
/// with every stage open; and seeds take the three platforms in turn.
class Monkey {
public:
    explicit Monkey(unsigned seed);

    /// Throws `Failure` at the first fault.
    void play(int frames);
    /// The frames played and the places reached.
    std::string report() const;

private:
    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(random_() % count); }
    engine::Point anywhere();
    /// The centre of some visible instance that has one of `hints` in its name, or else anywhere.
    engine::Point aimAt(std::initializer_list<std::string_view> hints);
    void act();
    /// Fails if neither the back key nor waiting leads anywhere.
    void proveThereIsAWayOut();
    void noteWhereItIs();
    /// Fails if a stage runs on beneath an interstitial, from the frame after it came.
    void checkThatNothingPlaysUnseen();

    std::mt19937 random_;
    Session session_;
    std::set<std::string> reached_;
    bool wasStageHidden_ = false;
};

}  // namespace route
