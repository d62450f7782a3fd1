/*
 * Runs an idle timer that pulls the enemy back to BATTLEPOS_LIVE and punches its scale at each
 * timeout.
 */
#include "battle/EnemyManager.h"

#include "battle/Status.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

void EnemyManager::Start() { v = transform()->position(); }

void EnemyManager::Update() {
    Ref<Status> s = GetComponent<Status>();
    // While the enemy is targeted or acting the timer stands still but keeps its count, so the
    // motion resumes from there.
    if ((s && s->charaData && s->charaData->TARGETFLG) || blnAction) return;
    timeElapsed += Time::deltaTime();
    if (timeElapsed < timeOut) return;
    if (moveflg && s) {
        Tween::LocalMove(Ref<Transform>(transform()), s->BATTLEPOS_LIVE, 0.1f);
        transform()->localRotation = Quaternion::identity();
    }
    // The random duration keeps enemies with equal timers from pulsing alike.
    if (!SDflg) Tween::PunchScale(Ref<Transform>(transform()), {0.03f, 0.03f, 0}, Random::Range(0.1f, 0.5f), 10, 1);
    timeElapsed = 0;
}
