#pragma once
// What a decoder's region layout leaves: the IP and program bases are the
// same for every layout, the others and the fixed-OE lengths come from the case.
#include <cstdint>

#include <gtest/gtest.h>

#include "DecoderFixture.h"

template <class Case, int N>
void ExpectRegionLayout(const Case& c, int32_t* const (&lens)[N]) {
    EXPECT_EQ(IP_ADDR, 4) << c.name;
    EXPECT_EQ(PROGRAMADDR, 68) << c.name;
    EXPECT_EQ(TXADDR, c.tx) << c.name;
    EXPECT_EQ(LS9929ADDR, c.ls9929) << c.name;
    EXPECT_EQ(FIXOEADDR, c.fixoe) << c.name;
    EXPECT_EQ(LS9737ADDR, c.ls9737) << c.name;
    EXPECT_EQ(FLEXOEADDR, c.flexoe) << c.name;
    for (int i = 0; i < N; ++i) EXPECT_EQ(*lens[i], c.fix[i]) << c.name << " length " << i;
}
