/*
 * Turns the kinds set on a banner into its header rows. BannerHeaders tests the flags one after
 * another, not as alternatives, so several can be set and each adds its own row; with none set the
 * list is empty. The ARTS, ABILITY and plain ITEM rows colour just the plate and leave background
 * and text colour unset, while the announcement rows start from Announcement, which fills all
 * three.
 */
#include "cutscenes/rules/BannerHeader.h"

namespace {

constexpr Color kDark(0.094f, 0.072f, 0, 1);
constexpr Color kGold(0.925f, 0.7f, 0, 1);

// The announcements' common look: dark text on gold under a dark plate.
BannerHeader Announcement(std::string header, BannerHeader::Plate plate) {
    BannerHeader h;
    h.header = std::move(header);
    h.plate = plate;
    h.plateColor = kDark;
    h.background = kGold;
    h.textColor = kDark;
    return h;
}

}  // namespace

std::vector<BannerHeader> BannerHeaders(const BannerKinds& k) {
    using P = BannerHeader::Plate;
    std::vector<BannerHeader> rows;
    if (k.union_) {
        BannerHeader h;
        h.header = "ARTS";
        h.plateColor = Color(0.2f, 0, 0.1f, 0.5f);
        h.fx = BannerHeader::Fx::Union;
        rows.push_back(h);
    }
    if (k.abi) {
        BannerHeader h;
        h.header = "ABILITY";
        h.plate = P::Short;
        h.plateColor = Color(0.2f, 0.1f, 0.2f, 0.5f);
        rows.push_back(h);
    }
    if (k.item) {
        BannerHeader h;
        h.header = "ITEM";
        h.plate = P::VeryShort;
        h.plateColor = Color(0.3f, 0.25f, 0, 0.5f);
        rows.push_back(h);
    }
    // Apart from the item row above: with both item and GET set, two ITEM rows come out, and this
    // gold one, being later, wins.
    if (k.GET) {
        BannerHeader h = Announcement("ITEM", P::VeryShort);
        h.textForm = BannerHeader::TextForm::Gained;
        h.slideText = true;
        rows.push_back(h);
    }
    if (k.info) {
        BannerHeader h = Announcement("INFO", P::VeryShort);
        h.slideText = true;
        rows.push_back(h);
    }
    if (k.mission) {
        BannerHeader h = Announcement("SUB MISSION", P::VeryShort);
        h.slideText = true;
        rows.push_back(h);
    }
    if (k.MEMORY) {
        // A MEMORYCOUNT of 0 is the first line and carries the SOULFLOW header; any other count
        // takes the branch below. The plate's shape is left as it was in both cases.
        BannerHeader h = Announcement(k.MEMORYCOUNT == 0 ? "SOULFLOW" : "", P::Unchanged);
        h.fx = BannerHeader::Fx::SoulFlow;
        if (k.MEMORYCOUNT != 0) {
            // The lines after the first hang under it: no header, a darker gold, the text indented.
            h.plateColor = Color(0.094f, 0.072f, 0, 0);
            h.background = Color(0.725f, 0.5f, 0, 1);
            h.textForm = BannerHeader::TextForm::Indented;
        }
        rows.push_back(h);
    }
    return rows;
}
