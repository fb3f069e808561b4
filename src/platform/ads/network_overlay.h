// Draws the simulated network on top of every scene and takes the pointer where
// it covers the app: the banner strip (tapping it counts as a click-through), a
// full-screen test ad or the ad inspector with their close button (while either
// is up, it takes every pointer event). Runs on the main loop only.
#pragma once
#include "platform/ads/ad_types.h"
#include "platform/engine/overlay.h"

namespace ov::ads {

class Network;
struct NetworkView;

class NetworkOverlay : public Overlay {
public:
    explicit NetworkOverlay(Network& network) : network_(network) {}

    void Update(double realDt) override;
    void AppendDraw(DrawList& list, int width, int height) override;
    bool HandlePointer(PointerPhase phase, float x, float y, int width, int height) override;
    bool HandleKey(KeyPress key) override;
    bool Visible() const override;
    bool CoversScreen() const override;
    OverlayMeaning Meaning(int width, int height) const override;

    // Where the banner and the close button sit on a display of width x height.
    static RectF BannerRect(int width, int height, AdPosition position, AdSize size);
    static RectF CloseRect(int width, int height);

private:
    void DrawBanner(DrawList& list, const NetworkView& view, int width, int height) const;
    void DrawFullScreenAd(DrawList& list, const NetworkView& view, int width, int height) const;
    void DrawInspector(DrawList& list, const NetworkView& view, int width, int height) const;
    void DrawCloseButton(DrawList& list, int width, int height) const;

    Network& network_;
    bool closePressed_ = false;
    bool bannerPressed_ = false;
};

}  // namespace ov::ads
