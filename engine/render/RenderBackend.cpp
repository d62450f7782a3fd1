/*
 * Runs one frame in a fixed order: view size, viewport, draw list, then the backend's drawing and
 * presenting.
 */
#include "engine/render/RenderBackend.h"

#include "engine/render/SceneRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

void RenderFrame(RenderBackend& backend, float time) {
    Viewport vp = backend.viewport();
    vp.viewSize = SceneRenderer::SceneViewSize();
    SceneRenderer::SetViewport(vp);
    // A negative time, the default, selects the engine's unscaled clock, or 0 without an engine.
    if (time < 0) time = Engine::CurrentOrNull() ? Time::unscaledTime() : 0;
    static DrawList list;  // reused: its buffers keep their capacity
    SceneRenderer::Build(list, time);
    backend.Draw(list);
    backend.Present();
}
