/*
 * Turns a draw list into a frame: it measures new visuals, plans which rasters show where, paints
 * those rasters, finds the runs of pixels that changed and composites only those. The planner
 * places rasters from the cache between `beginFrame` and `endFrame`; the frame, list and viewport
 * are kept to compare with the next call. Work that the frame needs goes through `runAll`, while
 * hidden and prefetched rasters are posted as background jobs. `renderImage` goes round all of
 * this.
 */
#include "engine/render/Renderer.h"

#include <iterator>

#include "engine/render/Compositor.h"
#include "engine/render/DamageGrid.h"
#include "engine/render/Pixel.h"
#include "engine/render/Planner.h"
#include "engine/render/Surface.h"
#include "engine/render/VectorPainter.h"
#include "engine/render/WorkerPool.h"

namespace engine {
namespace {

/// Sorted, each once.
std::vector<const Visual*> visualsOf(const DrawList& list) {
    std::vector<const Visual*> visuals;
    for (const DrawCommand& command : list) {
        if (const auto* drawn = std::get_if<DrawVisual>(&command)) visuals.push_back(drawn->visual.get());
    }
    // `measureNewVisuals` takes a set difference of two such lists, which works only when both are
    // sorted.
    std::ranges::sort(visuals);
    visuals.erase(std::unique(visuals.begin(), visuals.end()), visuals.end());
    return visuals;
}

}  // namespace

class Renderer::Impl {
public:
    std::vector<PixelRect> render(const DrawList& list, const Viewport& viewport) {
        // An unchanged list still gets a new pass while the cache is unsettled, since better
        // rasters may change the picture.
        if (list_ == list && viewport_ == viewport && cache_.isSettled()) return {};
        // No list is remembered until the frame is done, so if something below throws, the next
        // call with the same list does not return early.
        list_.reset();
        if (frame_.width != viewport.width || frame_.height != viewport.height) {
            frame_ = Image::transparent(viewport.width, viewport.height);
        }
        const double density = viewport.stageToPixels.largestScale();
        cache_.beginFrame(frame_.rect(), density);
        measureNewVisuals(list);
        const PaintPlan plan = prepare(list, viewport);
        const std::vector<PixelRect> runs = damage_.update(plan, frame_.rect());
        workers_.runAll(runs.size(),
                        [&](std::size_t i) { Compositor(frame_, frame_.rect(), hidden_).paint(plan, runs[i]); });
        prefetch(list, density);
        cache_.endFrame();
        list_ = list;
        viewport_ = viewport;
        return joinRuns(runs);
    }

    const Image& frame() const { return frame_; }
    std::size_t rasterBytes() const { return cache_.bytes(); }
    bool isPrefetching() { return workers_.isRunningErrands(); }

    void invalidate() {
        // Without a list, `render` cannot return early; the damage grid must forget too, as it
        // decides which runs are repainted.
        list_.reset();
        damage_.forget();
    }

private:
    /// A visual's first `bounds()` parses a drawing or lays out a text, which is better done side by side.
    void measureNewVisuals(const DrawList& list) {
        std::vector<const Visual*> visuals = visualsOf(list);
        std::vector<const Visual*> fresh;
        std::ranges::set_difference(visuals, measured_, std::back_inserter(fresh));
        workers_.runAll(fresh.size(), [&](std::size_t i) { fresh[i]->bounds(); });
        // Replaces the old set, so a visual that leaves the list and comes back counts as fresh
        // again.
        measured_ = std::move(visuals);
    }

    /// The plan of the whole frame, with its rasters painted.
    PaintPlan prepare(const DrawList& list, const Viewport& viewport) {
        PixelRect clip = frame_.rect();
        if (!viewport.visibleStage.isEmpty()) {
            clip = clip.intersected(PixelRect::nearest(viewport.stageToPixels.apply(viewport.visibleStage)));
        }
        Planner::Result result = planner_.plan(list, viewport.stageToPixels, clip);
        paintShown(result.plan, result.unpainted);
        // The backdrop goes to the front of the plan to lie under everything else. It covers the
        // whole frame, not just `clip`, so the pixels outside the visible stage get its colour.
        result.plan.insert(result.plan.begin(), {frame_.rect(), PaintOp::Fill{pixel::from(viewport.backdrop)}});
        return std::move(result.plan);
    }

    /// Paints the rasters that the frame shows. Those that something opaque hides, such as a scene built behind a
    /// curtain, are painted in the background and left out of the frame.
    void paintShown(const PaintPlan& plan, std::vector<RasterPtr> unpainted) {
        hidden_.clear();
        for (const RasterPtr& raster : hiddenRasters(plan, unpainted, frame_.rect())) {
            hidden_.push_back(raster.get());
            std::erase(unpainted, raster);
            paintLater(raster);
        }
        std::ranges::sort(hidden_);
        paintRasters(unpainted);
    }

    void paintLater(const RasterPtr& raster) {
        if (!raster->claimErrand()) return;
        // The job holds only a weak pointer: a raster dropped before its turn is skipped, and the
        // queue keeps no memory alive.
        workers_.post([wanted = std::weak_ptr(raster)] {
            try {
                if (const RasterPtr kept = wanted.lock()) kept->ensurePainted();
            } catch (const std::exception&) {
                // The frame that needs the raster tries again, and has a caller to tell.
            }
        });
    }

    void paintRasters(const std::vector<RasterPtr>& rasters) {
        // The bands of all rasters form one list, so workers can share a single large raster:
        // rasters of 3 bands and 1 band make 4 jobs.
        std::vector<std::pair<Raster*, int>> bands;
        for (const RasterPtr& raster : rasters) {
            for (int band = 0; band < raster->bandCount(); ++band) {
                bands.emplace_back(raster.get(), band);
            }
        }
        workers_.runAll(bands.size(), [&](std::size_t i) { bands[i].first->ensureBandPainted(bands[i].second); });
    }

    void prefetch(const DrawList& list, double density) {
        for (const DrawCommand& command : list) {
            const auto* wish = std::get_if<Prefetch>(&command);
            // A wish is in pixels of the stage's own unit, so a scale of 1.5 at density 2 reserves
            // 3 pixels to a unit. A raster that is not new comes back as null and is not posted.
            const RasterPtr raster = wish ? cache_.reserve(wish->visual, wish->scale * density) : nullptr;
            if (raster) paintLater(raster);
        }
    }

    Image frame_;
    /// What `frame_` shows.
    std::optional<DrawList> list_;
    Viewport viewport_;
    std::vector<const Visual*> measured_;
    /// The rasters that the frame leaves out because they are hidden, sorted.
    std::vector<const Raster*> hidden_;
    RasterCache cache_;
    Planner planner_{cache_};
    DamageGrid damage_;
    // Declared last and so destroyed first, while the other members still exist.
    WorkerPool workers_;
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

// Defined here because `unique_ptr` needs the complete `Impl` to delete it.
Renderer::~Renderer() = default;

std::vector<PixelRect> Renderer::render(const DrawList& list, const Viewport& viewport) {
    return impl_->render(list, viewport);
}

const Image& Renderer::frame() const {
    return impl_->frame();
}

std::size_t Renderer::rasterBytes() const {
    return impl_->rasterBytes();
}

bool Renderer::isPrefetching() const {
    return impl_->isPrefetching();
}

void Renderer::invalidate() {
    impl_->invalidate();
}

Image renderImage(const DrawList& list, int width, int height, const Matrix& toPixels) {
    Image image = Image::transparent(width, height);
    const Surface surface(image);
    Canvas canvas{surface.context()};
    // A matrix that `transform` refuses leaves the image transparent.
    if (transform(canvas.context, toPixels)) paintVectors(canvas, list);
    return image;
}

}  // namespace engine
