/*
 * Builds the camera object with both screen filters already attached but disabled, so a holder of
 * the returned object finds them there and has only to enable them.
 */
#include "shell/MainCamera.h"

#include "engine/post/PostProcessLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/OldTVFilter.h"
#include "engine/scene/ObjectBuilder.h"
#include "shell/Palette.h"

Ref<GameObject> MakeMainCamera() {
    auto camera = ObjectBuilder("Main Camera").Tag("MainCamera").At({0, 0, -10});
    camera.Add<Camera>()->backgroundColor = Palette::Night;
    camera.Add<PostProcessLayer>()->SetEnabled(false);
    camera.Add<OldTVFilter>()->SetEnabled(false);
    return camera.object();
}
