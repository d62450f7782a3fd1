/*
 * Says how masks limit where a sprite shows, if at all.
 */
#pragma once
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
