/*
 * Tests value / maximum against the lower line first, so Blinking wins over Alert.
 */
#include "menu/rules/BarAlert.h"

BarLook BarAlertLook(float value, float maximum, float alertLine, float alertLine2) {
    if (maximum == 0) return BarLook::Normal;
    const float r = value / maximum;
    if (r < alertLine2) return BarLook::Blinking;
    return r < alertLine ? BarLook::Alert : BarLook::Normal;
}
