// The banner template. SetMessage only moves its parts relative to where they stand here: the main text
// starts 230 right of its resting place, the header plate 210 right of its own, the tag plates a little
// right of theirs, and the whole banner starts transparent.
#include <SDL.h>

#include "cutscenes/MessageManger.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"

namespace {

constexpr Vector2 kBanner{860, 56};  // soul-flow lines stack 45 apart
constexpr Vector2 kPlate{240, 40};
constexpr float kTextRestX = 110;  // clear of the tag plates on the left
constexpr float kSlide = 230;

// A header plate: white, opaque over its first `visible` units, clear after, so a shorter plate is a shorter
// picture in the same rectangle.
std::shared_ptr<Sprite> PlateSprite(const char* name, int visible) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kPlate.x), static_cast<int>(kPlate.y), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) return Sprite::Placeholder(name, kPlate);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    SDL_Rect opaque{0, 0, visible, static_cast<int>(kPlate.y)};
    SDL_FillRect(s, &opaque, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return Sprite::FromTexture(Texture::FromSurface(name, s), name);
}

struct PlateSprites {
    std::shared_ptr<Sprite> full, shortened, veryShort;
};

const PlateSprites& Plates() {
    static const PlateSprites kSprites{PlateSprite("opinfo", 240), PlateSprite("opinfo_short", 200),
                                       PlateSprite("opinfo_veryshort", 180)};
    return kSprites;
}

Ref<Text> Label(ObjectBuilder& parent, const char* name, int size, Vector3 at, Vector2 box, Color color,
                TextAnchor align = TextAnchor::MiddleCenter) {
    Ref<Text> t = UiKit::AddLabel(parent, name, "", size, at, box);
    t->color = color;
    t->alignment = align;
    return t;
}

ObjectBuilder Box(ObjectBuilder& parent, const char* name, Vector3 at, Vector2 size) {
    auto b = parent.Child<RectTransform>(name).At(at);
    UiKit::SetSize(b, size);
    return b;
}

Ref<ParticleSystem> Burst(ObjectBuilder& parent, const char* name, Color color) {
    auto b = parent.Child(name);
    auto ps = b.Add<ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 0.6f;
    ps->main.startSpeed = 260;
    ps->main.startSize = 10;
    ps->main.startColor = color;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {ParticleBurst{0, 24}};
    ps->shape.radius = 40;
    ps->shape.angle = 180;
    return ps;
}

Ref<Image> Icon(ObjectBuilder& parent, const char* name, Vector3 at, float size) {
    auto b = Box(parent, name, at, {size, size});
    Ref<Image> image = b.Add<Image>();
    image->preserveAspect = true;
    return image;
}

// A trait tag: a small dark plate with its word, transparent until the banner shows it.
Ref<GameObject> Tag(ObjectBuilder& parent, const char* name, Vector3 at, Ref<Text>& word) {
    auto b = Box(parent, name, at, {76, 34});
    b.Add<Image>()->color = Color(0.2f, 0.2f, 0.2f, 0.9f);
    b.Add<CanvasGroup>()->alpha = 0;
    word = Label(b, "TEXT", 20, {0, 0, 0}, {72, 32}, Palette::COLROR_Y);
    word->resizeTextForBestFit = true;
    word->resizeTextMinSize = 12;
    word->resizeTextMaxSize = 22;
    return b.object();
}

}  // namespace

Ref<GameObject> MakeMessageWindow(const char* name, bool party) {
    auto b = ObjectBuilder::With<RectTransform>(name).At({0, party ? 430.0f : 600.0f, 0});
    RectTransform::Of(b.object().get())->SetSize(kBanner);
    b.Add<Image>()->color = party ? Palette::COLROR_DBA : Palette::COLROR_RED;
    b.Add<CanvasGroup>()->alpha = 0;
    auto m = b.Add<MessageManger>();
    const Color ink = party ? Palette::COLROR_Y : Color::white();

    // The main text comes first: it is the banner's first text.
    m->text = Label(b, "text", 36, {kTextRestX + kSlide, 0, 0}, {560, 54}, ink);
    m->text->resizeTextForBestFit = true;  // long names in long-worded languages stay on the plate
    m->text->resizeTextMinSize = 18;
    m->text->resizeTextMaxSize = 36;
    m->linktext = Label(b, "linktext", 36, {kTextRestX + kSlide, 0, 0}, {560, 54}, ink);
    m->linktext->resizeTextForBestFit = true;
    m->linktext->resizeTextMinSize = 18;
    m->linktext->resizeTextMaxSize = 36;
    m->textMath = Label(b, "textMath", 20, {kTextRestX + kSlide, -40, 0}, {560, 26}, Color::white());

    auto plate = Box(b, "opinfo", {-230 + 210, 46, 0}, kPlate);  // rests at -230 (-250 outside Japanese)
    m->opinfo = plate.Add<Image>();
    m->opinfo->sprite = Plates().full;
    plate.Add<CanvasGroup>()->alpha = 0;
    m->texthitdata = Label(plate, "texthitdata", 22, {-8, 0, 0}, {200, 36}, Color::white(), TextAnchor::MiddleLeft);
    m->opinfo_short = Plates().shortened;
    m->opinfo_veryshort = Plates().veryShort;

    m->type1 = Tag(b, "type1", {-170, 9, 0}, m->textType1);
    m->type2 = Tag(b, "type2", {-250, 9, 0}, m->textType2);

    m->UiICON = Icon(b, "UiICON", {-370, 0, 0}, 64);
    m->UiICON_SUB = Icon(b, "UiICON_SUB", {-340, -26, 0}, 30);
    m->UiICON_L = Icon(b, "UiICON_L", {-410, 0, 0}, 44);
    m->UiICON_R = Icon(b, "UiICON_R", {400, 0, 0}, 50);

    m->UnionEffect = Burst(b, "UnionEffect", Color(1, 0.35f, 0.5f, 0.9f));
    m->MemoryFX = Burst(b, "MemoryFX", Color(1, 0.85f, 0.3f, 0.9f));
    m->LinkFX = Burst(b, "LinkFX", Color(1, 0.2f, 0.2f, 0.9f));
    return b.object();
}
