#pragma once

#include <mutex>
#include <set>
#include <string>

#include "engine/render/Visual.h"

namespace engine {

/// One group cut out of an SVG file, with all that it refers to, ready to be painted in any palette.
class Artwork {
public:
    struct Source {
        /// "file:line: in name", for errors.
        std::string location;
        /// The attributes that the file's root hands down, as markup.
        std::string inherited;
        std::string markup;
        std::set<std::string> classes;
        /// The characters of its text elements.
        std::string lettering;
    };

    explicit Artwork(Source source) : source_(std::move(source)) {}

    const Source& source() const { return source_; }
    /// Measured when first asked for. Throws `ArtError` when the markup cannot be rendered.
    Rect bounds() const;
    void paint(Canvas& canvas, const std::string& styleSheet) const;

private:
    Source source_;
    mutable std::mutex mutex_;
    mutable std::optional<Rect> bounds_;
};

}  // namespace engine
