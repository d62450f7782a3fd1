#pragma once
// Checks a stored enumeration's table: its size, and that each spot's name and number map to each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/EnumTraits.h"

struct NamedValue {
    long long number;
    std::string name;
};

template <class E>
void ExpectEnumTable(const std::vector<NamedValue>& spots, size_t size) {
    EXPECT_EQ(EnumTraits<E>::Entries().size(), size);
    for (const auto& s : spots) {
        SCOPED_TRACE(s.name);
        auto byName = EnumFromName<E>(s.name);
        ASSERT_TRUE(byName);
        EXPECT_EQ(static_cast<long long>(*byName), s.number);
        auto byNumber = EnumFromNumber<E>(s.number);
        ASSERT_TRUE(byNumber);
        EXPECT_EQ(EnumName(*byNumber), s.name);
    }
}
