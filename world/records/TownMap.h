#pragma once
// The authored part of one district map: what the district's MapManager carries. One map per district.
#include <string>
#include <vector>

#include "world/records/ADRESS.h"
#include "world/records/Event.h"

namespace EV {

struct TownMap {
    ADRESS aDRESS = ADRESS::Unspecified;
    std::string ADDRESSNAME;    // authored label, never read
    std::string NAME;           // the district name shown by the town
    std::vector<Event> Events;  // in authored order
    int DefaultEventID = 0;
    std::vector<std::string> BG_Bs;  // backdrops for battles started here
    std::vector<std::string> BG_Fs;

    template <class V>
    void Fields(V& v) {
        v("aDRESS", aDRESS);
        v("ADDRESSNAME", ADDRESSNAME);
        v("NAME", NAME);
        v("Events", Events);
        v("DefaultEventID", DefaultEventID);
        v("BG_Bs", BG_Bs);
        v("BG_Fs", BG_Fs);
    }
};

}  // namespace EV
