// Kept apart from CanvasScaleManager.cpp: the renderer's header and the save snapshot's header (through
// GameManager.h) both name a SceneSnapshot.
#include "engine/render/SceneRenderer.h"
#include "shell/CanvasScaleManager.h"

void CanvasScaleManager::ScreenSize(int& w, int& h) {
    const Viewport& screen = SceneRenderer::viewport();
    w = screen.pixelWidth;
    h = screen.pixelHeight;
}
