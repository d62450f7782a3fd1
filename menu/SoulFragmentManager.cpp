#include "menu/SoulFragmentManager.h"

#include "engine/core/Debug.h"

void SoulFragmentManager::Show() { Debug::Log("SoulFragmentManager.Show: the soul-fragment counter is not built yet"); }

void SoulFragmentManager::Hide() { Debug::Log("SoulFragmentManager.Hide: the soul-fragment counter is not built yet"); }
