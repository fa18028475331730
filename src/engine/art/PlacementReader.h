#pragma once

#include "engine/art/Symbol.h"

namespace engine {

class Loader;
class PerformanceReader;

/// Reads the placements of one timeline, back to front.
class PlacementReader {
public:
    PlacementReader(Loader& loader, int length) : loader_(loader), length_(length) {}

    void read(const Node& node);
    /// Ties the riders to their carriers and hands the placements over.
    std::vector<Placement> finish();

private:
    std::vector<FrameRange> readPresence(const Node& node) const;
    Effects readEffects(const Node& node) const;
    Placement::Content readContent(std::string_view kind, const Node& node) const;
    Placement::Nested readNested(const Node& node) const;
    void addActor(Placement placement, const Node& node, const std::vector<Key>& keys);
    void addEmotes(const PerformanceReader& acting, std::size_t actor);
    void add(Placement placement, const Node& node);
    Placement::Carrier readCarrier(std::size_t rider) const;

    Loader& loader_;
    int length_;
    std::vector<Placement> placements_;
    /// For each placement, the entries by which it finds its carrier and is found as one.
    std::vector<Node> handles_;
};

}  // namespace engine
