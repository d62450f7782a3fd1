/*
 * Init sizes the shadow and Update places it. For a placed object Init takes the given scale and
 * Update then leaves it alone. For an actor both read the record through Chara's Status, and do
 * nothing while either is absent, so Chara must be set before Init is called.
 */
#include "battle/ShadowManager.h"

#include "actions/ActionManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "battle/rules/ShadowSize.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace {
float HeightOf(const GameObject& g) {
    RectTransform* rt = RectTransform::Of(&g);
    return rt ? rt->height() : 0;
}
}  // namespace

void ShadowManager::Init(bool r, bool objflg, float sizeX, float sizey) {
    obj = objflg;
    if (obj) {
        transform()->localScale = {sizeX, sizey, 0};
        return;
    }
    rider = r;
    if (!Chara) return;
    Ref<Status> status = Chara->GetComponent<Status>();
    if (!status || !status->charaData) return;
    const CData& c = *status->charaData;
    RectTransform* charaRect = RectTransform::Of(Chara.get());
    RectTransform* own = RectTransform::Of(gameObject());
    // The width comes from the actor's rect, scaled by SHADOWWIDTH, while the height is the
    // shadow's own.
    float w = (charaRect ? charaRect->width() : 0) * c.SHADOWWIDTH;
    float h = own ? own->height() : 0;
    Vector2 size = ShadowSize(c.SIZE, rider, c.ID, w, h);
    if (own) own->SetSize(size);
    // The scale repeats the computed size with a third of its height: 90 by 30 gives a scale of 90
    // by 10.
    transform()->localScale = {size.x, size.y / 3, 0};
}

void ShadowManager::Update() {
    if (obj || !Chara) return;
    Ref<Status> status = Chara->GetComponent<Status>();
    if (!status || !status->charaData) return;
    const CData& c = *status->charaData;
    Vector3 at = Chara->transform()->localPosition;
    float half = HeightOf(*Chara) / 2;
    bool dead = c.HP <= 0;
    // While its runner acts (or flies) the actor's shadow stays on its ground line cY.
    Ref<ActionManager> runner = Chara->GetComponent<ActionManager>();
    const bool acting = runner && runner->ActionFlg;
    Vector3 p;
    if (!c.TARGETFLG) {
        const float ground = acting ? runner->cY : at.y;
        // A SHADOWMATH of 0 counts as 1, which avoids dividing by zero. With a height of 200,
        // SHADOWMATH 2 and ground 50, the shadow sits at 50 - 100 = -50.
        p = {at.x, ground - HeightOf(*Chara) / (c.SHADOWMATH != 0 ? c.SHADOWMATH : 1), 0};
        if (dead)
            if (auto sr = GetComponent<SpriteRenderer>()) sr->SetEnabled(false);
    } else if (acting || (runner && runner->ActionFlg_DODGE)) {
        p = {at.x + 3, runner->cY - half + 4, 0};
    } else {
        // An actor 200 high at y 0 gets its shadow at -100 + 4 = -96, or at -86 once its HP is
        // gone.
        p = {at.x, rider ? at.y - 90 : at.y - half + 4, 0};
        if (dead) p.y += 10;
    }
    transform()->localPosition = p;
}
