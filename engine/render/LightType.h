/*
 * Names the kinds of light and a light's render modes.
 */
#pragma once
enum class LightType { Spot, Directional, Point, Area };
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };
