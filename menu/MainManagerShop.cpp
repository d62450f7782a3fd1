// A shop event (a town stall, a dungeon shop object) opens the shop with the event's goods.
#include <vector>

#include "engine/core/Debug.h"
#include "items/records/ItemMonoObject.h"
#include "menu/MainManager.h"

void MainManager::ShowShop(const EV::Event& ev) {
    std::vector<int> goods;
    for (const ITEM::ItemMonoRef& im : ev.SHOPITEMs)
        if (im) goods.push_back(im->item.ITEMID);
    if (goods.empty()) {
        Debug::Log("MainManager.ShowShop: the shop event " + std::to_string(ev.EVENTID) + " sells nothing");
        return;
    }
    ShowShop(goods, true);
}
