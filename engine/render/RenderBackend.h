#pragma once
// Where frames go: an SDL window, an offscreen picture (screenshots), or nowhere (headless).
//
//   auto window = SdlRenderBackend::CreateWindow("Soul Vessel", 540, 1000);   // or nullptr
//   ... each frame: window->PumpEvents(); engine.Step(); RenderFrame(*window);
//   SdlRenderBackend::SaveScreenshot("title.png", 540, 1000, &why);          // any backend, headless too
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Viewport.h"

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Output size in pixels (the view size is filled in by RenderFrame).
    virtual Viewport viewport() const = 0;
    virtual void Draw(const DrawList& list) = 0;
    virtual void Present() {}
};

// Headless: draws nothing; the scene state is complete all the same. Keeps the last list's size.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(int w = 540, int h = 1000) {
        vp_.pixelWidth = w;
        vp_.pixelHeight = h;
    }
    Viewport viewport() const override { return vp_; }
    void Draw(const DrawList& list) override { lastCommands = list.commands.size(); }
    size_t lastCommands = 0;

private:
    Viewport vp_;
};

// Builds the scene's draw list for this backend's output and draws and presents it.
void RenderFrame(RenderBackend& backend, float time = -1);
