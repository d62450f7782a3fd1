#pragma once
// Enemy kinds. The name is the enemy's FIRSTNAME and the key of its sprite sheet; saves store the number.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// Nested in Enemy (Enemy::ENEMYID); kept at namespace scope so a wave list can name enemies without the sheet.
enum class ENEMYID : std::int32_t {
    NONE = 0, Worm = 1500, Imago = 1501, Evilhand = 1502, Wanderer = 1503, Vermin = 1504, Serpent = 1505,
    Scrap = 1506, Punisher = 1507, Rafflesia = 1508, Gargoyle = 1509, Predator = 1510, Orga = 1511,
    FlameWorm = 1512, FlameImago = 1513, Flamehand = 1514, FlameWanderer = 1515, FlameVermin = 1516,
    FlameSerpent = 1517, FlameScrap = 1518, FlamePunisher = 1519, FlameRafflesia = 1520, FlameGargoyle = 1521,
    FlamePredator = 1522, FlameOrga = 1523, FrostWorm = 1524, FrostImago = 1525, Frosthand = 1526,
    FrostWanderer = 1527, FrostVermin = 1528, FrostSerpent = 1529, FrostScrap = 1530, FrostPunisher = 1531,
    FrostRafflesia = 1532, FrostGargoyle = 1533, FrostPredator = 1534, FrostOrga = 1535, ElecWorm = 1536,
    ElecImago = 1537, Elechand = 1538, ElecWanderer = 1539, ElecVermin = 1540, ElecSerpent = 1541,
    ElecScrap = 1542, ElecPunisher = 1543, ElecRafflesia = 1544, ElecGargoyle = 1545, ElecPredator = 1546,
    ElecOrga = 1547, WindWorm = 1548, WindImago = 1549, Windhand = 1550, WindWanderer = 1551, WindVermin = 1552,
    WindSerpent = 1553, WindScrap = 1554, WindPunisher = 1555, WindRafflesia = 1556, WindGargoyle = 1557,
    WindPredator = 1558, WindOrga = 1559, StoneWorm = 1560, StoneImago = 1561, Stonehand = 1562,
    StoneWanderer = 1563, StoneVermin = 1564, StoneSerpent = 1565, StoneScrap = 1566, StonePunisher = 1567,
    StoneRafflesia = 1568, StoneGargoyle = 1569, StonePredator = 1570, StoneOrga = 1571, SilverWorm = 1572,
    SilverImago = 1573, SilverEvilhand = 1574, SilverWanderer = 1575, SilverVermin = 1576, SilverSerpent = 1577,
    SilverScrap = 1578, SilverPunisher = 1579, SilverRafflesia = 1580, SilverGargoyle = 1581,
    SilverPredator = 1582, SilverOrga = 1583, GoldWorm = 1584, GoldImago = 1585, GoldEvilhand = 1586,
    GoldWanderer = 1587, GoldVermin = 1588, GoldSerpent = 1589, GoldScrap = 1590, GoldPunisher = 1591,
    GoldRafflesia = 1592, GoldGargoyle = 1593, GoldPredator = 1594, GoldOrga = 1595, VoidWorm = 1596,
    VoidImago = 1597, VoidEvilhand = 1598, VoidWanderer = 1599, VoidVermin = 1600, VoidSerpent = 1601,
    VoidScrap = 1602, VoidPunisher = 1603, VoidRafflesia = 1604, VoidGargoyle = 1605, VoidPredator = 1606,
    VoidOrga = 1607, SoulBeast = 1608, SoulHands = 1609, SoulEater = 1610, HellFire = 1611, FlameBit = 1612,
    Audomula = 1613, IceBit = 1614, Ingrid = 1615, ThunderBit = 1616, Semurug = 1617, StormBit = 1618,
    Goriate = 1619, MagnaBit = 1620, VoidBeast = 1621, VoidHands = 1622, VoidEater = 1623, MotherSoul = 1624,
    SoulCage = 1625, SoulZero = 1626, KAGARI = 1627, KAGARI2 = 1628, KAGARI_ALT = 1629, ANNA = 1630,
    ANNA2 = 1631, ANNA_ALT = 1632, SOMA = 1633, SOMA2 = 1634, SOMA_ALT = 1635, SOULCAGE = 1636,
    SOULCAGE_F = 1637, FREAMSLS = 1638, FRAMETAN = 1639, ARGAS = 1640, DEVILFISH = 1641, DEVILFISH_R = 1642,
    DEVILFISH_L = 1643, LASTBOSS_A = 1644, LASTBOSS_B = 1645, LASTBOSS_C = 1646, Car = 1647, WrathWorm = 1648,
    WrathImago = 1649, WrathHand = 1650, WrathWanderer = 1651, WrathVermin = 1652, WrathSerpent = 1653,
    WrathScrap = 1654, WrathPunisher = 1655, WrathRafflesia = 1656, WrathGargoyle = 1657, WrathPredator = 1658,
    WrathOrga = 1659, VICEKEEPER = 1660, SOWRD = 1661, BALL = 1662, SPEAR = 1663, SHOT = 1664, SHIELD = 1665,
    SHOOTER = 1666, SHOOTER_BIT_L = 1667, SHOOTER_BIT_R = 1668, WYBURN = 1669, NONAMESOUL_RED = 1670,
    NONAMESOUL_BLUE = 1671, DEVILFISH_MAIMAI = 1672, DEVILFISH_MAIMAI_R = 1673, DEVILFISH_MAIMAI_L = 1674,
    EVILCANCER = 1675, EVILSTINGER = 1676, VOIDCANCER = 1677, VOIDSTINGER = 1678, PHANTOM = 1679,
    VOIDPHANTOM = 1680, YOMINOTE = 1681, VOIDYOMINOTE = 1682, GENZO = 1683, GENZO_D = 1684,
    WIZARD_SHOOTING = 1800,
};

template <>
struct EnumTraits<ENEMYID> {
    static std::span<const EnumEntry<ENEMYID>> Entries();
};
