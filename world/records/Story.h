#pragma once
// One line of a room object's talk script.
#include <string>
#include <vector>

#include "cutscenes/records/ECUTID.h"
#include "dialogs/records/ECONFIRM.h"
#include "items/records/ItemMonoRef.h"
#include "world/records/ESTORYCATEGORY.h"

namespace DUN {

struct Story {
    ESTORYCATEGORY STORY = ESTORYCATEGORY::NO;
    std::string talkanme;
    std::string text;                      // base text of the object-talk word table
    std::vector<ITEM::ItemMonoRef> items;  // goods of a SHOP line
    bool shop_sel_flg = false;
    std::string image;  // sprite path
    std::string fx;     // effect template; carried, never read
    ECONFIRM eCONFIRM = ECONFIRM::Q_NO;
    CUT::ECUTID add_CLEARCUT = CUT::ECUTID::NONE;
    int Value = 0;

    template <class V>
    void Fields(V& v) {
        v("STORY", STORY);
        v("talkanme", talkanme);
        v("text", text);
        v("items", items);
        v("shop_sel_flg", shop_sel_flg);
        v("image", image);
        v("fx", fx);
        v("eCONFIRM", eCONFIRM);
        v("add_CLEARCUT", add_CLEARCUT);
        v("Value", Value);
    }
};

}  // namespace DUN
