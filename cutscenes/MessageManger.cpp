#include "cutscenes/MessageManger.h"

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"

void MessageManger::SetMessage(const Message& m) {
    if (TEXT) TEXT->text = m.msg;
    // Until the banner's own tweens exist it simply stays a moment, then goes.
    Destroy(Ref<GameObject>(gameObject()), kShownSeconds + m.wait);
    if (m.icon || m.iconsub || m.iconR || m.iconL || m.sb || m.LINK)
        Debug::Log("MessageManger.SetMessage: banner icons, tags and links are not built yet");
}
