#pragma once
// Gear made of metal: the count of metal pieces a character wears in its two weapon slots, its first armour
// and its first accessory (an electric field punishes each with a bad-status card).
struct CData;
namespace ITEM {
class ItemObjects;
}

bool IsMetalMaterial(int mtype);
// Pieces whose item is missing from the catalogue count as not metal.
int MetalPieces(const CData& c, const ITEM::ItemObjects& catalogue);
