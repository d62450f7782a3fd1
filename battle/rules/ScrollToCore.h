#pragma once
// Where a scroll view's vertical position goes to bring a target row into view: `content` and
// `viewport` heights, the target's height and its y (local y plus its rectangle's y), and the alignment
// (1 top, 0 bottom, 0.5 centre). Content no taller than the viewport never scrolls (0).
float ScrollToCore(float content, float viewport, float targetHeight, float targetY, float alignment);
