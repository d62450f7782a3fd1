#pragma once
// The pictures of the tutorial pages, drawn without art: each part shows what its page teaches with the
// battle's own soul-bit cards, gauges, marks and arrows (no words: the page's text says it).
//
//   Ref<GameObject> part = ...;                       // one picture part of the dialog
//   DrawTutorialPicture(ObjectBuilder(part), "UiTR_BURST");
//   RefreshTutorialCards(part);                       // when a page opens: the cards in the current language
#include <string_view>

#include "engine/scene/ObjectBuilder.h"

void DrawTutorialPicture(ObjectBuilder part, std::string_view name);

// Draws the part's soul-bit cards again from the card table (the table and the language are the game's).
void RefreshTutorialCards(const Ref<GameObject>& part);
