#pragma once
// How far one character has synchronised with a soul driver, in percent (0 to 100).
namespace ITEM {
struct SyncRate {
    int ID = 0;  // CData.ID
    float RATE = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("RATE", RATE);
    }
    bool operator==(const SyncRate&) const = default;
};
}  // namespace ITEM
