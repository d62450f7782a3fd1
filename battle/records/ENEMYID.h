/*
 * Keeps enemy names and numbers in one list, SV_ENEMYID_VALUES, and expands it twice: here with
 * SV_ENUM_VALUE into the enumerators, and in ENEMYID.cpp with SV_ENUM_ENTRY into the table that
 * EnumTraits<ENEMYID>::Entries() returns. A kind added to the list therefore reaches both. The
 * macro has to stay defined after the header because the .cpp uses it. Numbers are written out, so
 * inserting or moving an entry leaves the other values alone, while changing a number makes
 * existing saves mean another enemy. NONE is 0, so a zero-initialised ENEMYID names no enemy.
 */
#pragma once
// Enemy kinds. The name is the enemy's FIRSTNAME and the key of its sprite sheet; saves store the number.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// Nested in Enemy (Enemy::ENEMYID); kept at namespace scope so a wave list can name enemies without the sheet.
// clang-format off
#define SV_ENEMYID_VALUES(X_)                                                                           \
    X_(NONE, 0) X_(Worm, 1500) X_(Imago, 1501) X_(Evilhand, 1502) X_(Wanderer, 1503) X_(Vermin, 1504)   \
    X_(Serpent, 1505)                                                                                   \
    X_(Scrap, 1506) X_(Punisher, 1507) X_(Rafflesia, 1508) X_(Gargoyle, 1509) X_(Predator, 1510)        \
    X_(Orga, 1511)                                                                                      \
    X_(FlameWorm, 1512) X_(FlameImago, 1513) X_(Flamehand, 1514) X_(FlameWanderer, 1515)                \
    X_(FlameVermin, 1516)                                                                               \
    X_(FlameSerpent, 1517) X_(FlameScrap, 1518) X_(FlamePunisher, 1519) X_(FlameRafflesia, 1520)        \
    X_(FlameGargoyle, 1521)                                                                             \
    X_(FlamePredator, 1522) X_(FlameOrga, 1523) X_(FrostWorm, 1524) X_(FrostImago, 1525)                \
    X_(Frosthand, 1526)                                                                                 \
    X_(FrostWanderer, 1527) X_(FrostVermin, 1528) X_(FrostSerpent, 1529) X_(FrostScrap, 1530)           \
    X_(FrostPunisher, 1531)                                                                             \
    X_(FrostRafflesia, 1532) X_(FrostGargoyle, 1533) X_(FrostPredator, 1534) X_(FrostOrga, 1535)        \
    X_(ElecWorm, 1536)                                                                                  \
    X_(ElecImago, 1537) X_(Elechand, 1538) X_(ElecWanderer, 1539) X_(ElecVermin, 1540)                  \
    X_(ElecSerpent, 1541)                                                                               \
    X_(ElecScrap, 1542) X_(ElecPunisher, 1543) X_(ElecRafflesia, 1544) X_(ElecGargoyle, 1545)           \
    X_(ElecPredator, 1546)                                                                              \
    X_(ElecOrga, 1547) X_(WindWorm, 1548) X_(WindImago, 1549) X_(Windhand, 1550) X_(WindWanderer, 1551) \
    X_(WindVermin, 1552)                                                                                \
    X_(WindSerpent, 1553) X_(WindScrap, 1554) X_(WindPunisher, 1555) X_(WindRafflesia, 1556)            \
    X_(WindGargoyle, 1557)                                                                              \
    X_(WindPredator, 1558) X_(WindOrga, 1559) X_(StoneWorm, 1560) X_(StoneImago, 1561)                  \
    X_(Stonehand, 1562)                                                                                 \
    X_(StoneWanderer, 1563) X_(StoneVermin, 1564) X_(StoneSerpent, 1565) X_(StoneScrap, 1566)           \
    X_(StonePunisher, 1567)                                                                             \
    X_(StoneRafflesia, 1568) X_(StoneGargoyle, 1569) X_(StonePredator, 1570) X_(StoneOrga, 1571)        \
    X_(SilverWorm, 1572)                                                                                \
    X_(SilverImago, 1573) X_(SilverEvilhand, 1574) X_(SilverWanderer, 1575) X_(SilverVermin, 1576)      \
    X_(SilverSerpent, 1577)                                                                             \
    X_(SilverScrap, 1578) X_(SilverPunisher, 1579) X_(SilverRafflesia, 1580) X_(SilverGargoyle, 1581)   \
    X_(SilverPredator, 1582) X_(SilverOrga, 1583) X_(GoldWorm, 1584) X_(GoldImago, 1585)                \
    X_(GoldEvilhand, 1586)                                                                              \
    X_(GoldWanderer, 1587) X_(GoldVermin, 1588) X_(GoldSerpent, 1589) X_(GoldScrap, 1590)               \
    X_(GoldPunisher, 1591)                                                                              \
    X_(GoldRafflesia, 1592) X_(GoldGargoyle, 1593) X_(GoldPredator, 1594) X_(GoldOrga, 1595)            \
    X_(VoidWorm, 1596)                                                                                  \
    X_(VoidImago, 1597) X_(VoidEvilhand, 1598) X_(VoidWanderer, 1599) X_(VoidVermin, 1600)              \
    X_(VoidSerpent, 1601)                                                                               \
    X_(VoidScrap, 1602) X_(VoidPunisher, 1603) X_(VoidRafflesia, 1604) X_(VoidGargoyle, 1605)           \
    X_(VoidPredator, 1606)                                                                              \
    X_(VoidOrga, 1607) X_(SoulBeast, 1608) X_(SoulHands, 1609) X_(SoulEater, 1610) X_(HellFire, 1611)   \
    X_(FlameBit, 1612)                                                                                  \
    X_(Audomula, 1613) X_(IceBit, 1614) X_(Ingrid, 1615) X_(ThunderBit, 1616) X_(Semurug, 1617)         \
    X_(StormBit, 1618)                                                                                  \
    X_(Goriate, 1619) X_(MagnaBit, 1620) X_(VoidBeast, 1621) X_(VoidHands, 1622) X_(VoidEater, 1623)    \
    X_(MotherSoul, 1624)                                                                                \
    X_(SoulCage, 1625) X_(SoulZero, 1626) X_(KAGARI, 1627) X_(KAGARI2, 1628) X_(KAGARI_ALT, 1629)       \
    X_(ANNA, 1630)                                                                                      \
    X_(ANNA2, 1631) X_(ANNA_ALT, 1632) X_(SOMA, 1633) X_(SOMA2, 1634) X_(SOMA_ALT, 1635)                \
    X_(SOULCAGE, 1636)                                                                                  \
    X_(SOULCAGE_F, 1637) X_(FREAMSLS, 1638) X_(FRAMETAN, 1639) X_(ARGAS, 1640) X_(DEVILFISH, 1641)      \
    X_(DEVILFISH_R, 1642)                                                                               \
    X_(DEVILFISH_L, 1643) X_(LASTBOSS_A, 1644) X_(LASTBOSS_B, 1645) X_(LASTBOSS_C, 1646) X_(Car, 1647)  \
    X_(WrathWorm, 1648)                                                                                 \
    X_(WrathImago, 1649) X_(WrathHand, 1650) X_(WrathWanderer, 1651) X_(WrathVermin, 1652)              \
    X_(WrathSerpent, 1653)                                                                              \
    X_(WrathScrap, 1654) X_(WrathPunisher, 1655) X_(WrathRafflesia, 1656) X_(WrathGargoyle, 1657)       \
    X_(WrathPredator, 1658)                                                                             \
    X_(WrathOrga, 1659) X_(VICEKEEPER, 1660) X_(SOWRD, 1661) X_(BALL, 1662) X_(SPEAR, 1663)             \
    X_(SHOT, 1664) X_(SHIELD, 1665)                                                                     \
    X_(SHOOTER, 1666) X_(SHOOTER_BIT_L, 1667) X_(SHOOTER_BIT_R, 1668) X_(WYBURN, 1669)                  \
    X_(NONAMESOUL_RED, 1670)                                                                            \
    X_(NONAMESOUL_BLUE, 1671) X_(DEVILFISH_MAIMAI, 1672) X_(DEVILFISH_MAIMAI_R, 1673)                   \
    X_(DEVILFISH_MAIMAI_L, 1674)                                                                        \
    X_(EVILCANCER, 1675) X_(EVILSTINGER, 1676) X_(VOIDCANCER, 1677) X_(VOIDSTINGER, 1678)               \
    X_(PHANTOM, 1679)                                                                                   \
    X_(VOIDPHANTOM, 1680) X_(YOMINOTE, 1681) X_(VOIDYOMINOTE, 1682) X_(GENZO, 1683) X_(GENZO_D, 1684)   \
    X_(WIZARD_SHOOTING, 1800)
// clang-format on
enum class ENEMYID : std::int32_t { SV_ENEMYID_VALUES(SV_ENUM_VALUE) };

// Parts of the list follow a pattern. Worm to Orga take 1500 to 1511, and the Flame, Frost, Elec,
// Wind, Stone, Silver, Gold and Void families repeat that order 12 apart: Serpent is 1505,
// FrostSerpent 1505 + 2 * 12 = 1529, VoidSerpent 1505 + 8 * 12 = 1601. The Wrath family keeps the
// order but starts at 1648, so WrathSerpent is 1505 + 148 = 1653. Names are less regular: Evilhand
// turns into Flamehand, SilverEvilhand and WrathHand, so a variant's name can't be made by putting
// a prefix before the base name.
template <>
struct EnumTraits<ENEMYID> {
    // An enemy number is not an index into this span. Entries stand in list order: NONE is at 0,
    // Worm (1500) at 1, GENZO_D (1684) at 185, and after a jump in the numbers WIZARD_SHOOTING
    // (1800) is last, at 186. Look an entry up by comparing values, not by subscript. Compare
    // names with their case, because SoulCage (1625) and SOULCAGE (1636) are two different kinds.
    // When extending the list, note that the compiler rejects a repeated name but accepts a
    // repeated number, which would leave two names for one value.
    static std::span<const EnumEntry<ENEMYID>> Entries();
};
