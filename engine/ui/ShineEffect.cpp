/*
 * Turns elapsed time into a sweep position and draws a slanted, additive quad there, clipped to
 * the graphic. Play starts the clock, Update advances it and sets location_, and Emit reads that
 * and draws nothing while it is 0.
 */
#include "engine/ui/ShineEffect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"

void ShineEffect::Play() {
    playing_ = true;
    elapsed_ = 0;
    location_ = 0;
}

void ShineEffect::Stop() {
    playing_ = false;
    elapsed_ = 0;
    location_ = 0;
}

void ShineEffect::Update() {
    if (!playing_) return;
    elapsed_ += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Keeps the divisions below finite when duration is zero or negative.
    float d = std::max(duration, 0.0001f);
    if (elapsed_ < d) {
        location_ = elapsed_ / d;
        return;
    }
    if (!loop) {
        Stop();
        return;
    }
    // With duration 1 and loopDelay 1 the band rests at location 0 from second 1 to 2, then
    // elapsed_ restarts.
    if (elapsed_ >= d + std::max(loopDelay, 0.0f)) elapsed_ = 0;
    location_ = elapsed_ < d ? elapsed_ / d : 0;
}

void ShineEffect::Emit(UiDrawContext& ctx, Graphic& target) {
    if (!playing_ || location_ <= 0) return;
    RectTransform* rt = target.rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    float bw = std::max(r.width * width, 4.0f);
    float lean = r.height * slant;
    // Starts and ends a full band width plus lean outside the image, so the band enters and leaves
    // unseen. For xMin 0, width 100, bw 25 and lean 0, cx runs from -25 to 125.
    float cx = r.xMin() - bw - lean + (r.width + 2 * bw + 2 * lean) * location_;
    Color c = color;
    c.a *= ctx.alpha;
    if (c.a <= 0.001f) return;
    auto view = [&](float x, float y) {
        Vector3 w = rt->TransformPoint(Vector3(x, y, 0));
        return Vector2(w.x, w.y) - ctx.viewOffset;
    };
    Vector2 corners[4] = {view(cx - bw * 0.5f - lean * 0.5f, r.yMin()), view(cx - bw * 0.5f + lean * 0.5f, r.yMax()),
                          view(cx + bw * 0.5f + lean * 0.5f, r.yMax()), view(cx + bw * 0.5f - lean * 0.5f, r.yMin())};
    const Vector2 uvs[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    // Only on the image: clip to its rectangle on the screen.
    Vector2 rc[4];
    target.ViewCorners(ctx, rc);
    ClipRect box;
    box.on = true;
    box.xMin = std::min({rc[0].x, rc[1].x, rc[2].x, rc[3].x});
    box.xMax = std::max({rc[0].x, rc[1].x, rc[2].x, rc[3].x});
    box.yMin = std::min({rc[0].y, rc[1].y, rc[2].y, rc[3].y});
    box.yMax = std::max({rc[0].y, rc[1].y, rc[2].y, rc[3].y});
    ctx.list->AddQuad(corners, uvs, c, nullptr, ctx.clip.Intersect(box), BlendMode::Additive);
}
