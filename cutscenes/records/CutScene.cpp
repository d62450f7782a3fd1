/*
 * Builds a fresh cut scene from a const asset record, cloning its steps one by one in play order.
 */
#include "cutscenes/records/CutScene.h"

namespace CUT {

CutScene CutScene::PlayingCopy(const CutScene& found) {
    CutScene copy;
    copy.CID = found.CID;
    copy.DID = found.DID;
    copy.CHAINCID = found.CHAINCID;
    copy.DUNGEONFLG = found.DUNGEONFLG;
    copy.MINIMALFLG = found.MINIMALFLG;
    copy.NAME = found.NAME;
    copy.PLACE = found.PLACE;
    copy.BEHAVIORs.reserve(found.BEHAVIORs.size());
    for (const auto& b : found.BEHAVIORs) copy.BEHAVIORs.push_back(b.Clone());
    return copy;
}

CutScene CutScene::SubPlayingCopy(ECUTID cid, const CutScene& found) {
    // Everything but the id and the steps keeps its default, so CHAINCID is NONE and DID is
    // NOTHING whatever found holds.
    CutScene copy;
    copy.CID = cid;
    copy.BEHAVIORs.reserve(found.BEHAVIORs.size());
    for (const auto& b : found.BEHAVIORs) copy.BEHAVIORs.push_back(b.Clone());
    return copy;
}

}  // namespace CUT
