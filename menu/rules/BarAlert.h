#pragma once
// How a bar with alert colouring looks at a value: blinking in the alert colour below the lower line,
// steady in the alert colour below the upper line, else the normal colour. Both tests are strict; a bar
// with no maximum is normal.
enum class BarLook { Normal, Alert, Blinking };

BarLook BarAlertLook(float value, float maximum, float alertLine = 0.4f, float alertLine2 = 0.3f);
