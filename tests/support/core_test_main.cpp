// Entry point of the core tests: the test framework's own, run in a home folder of the tests' own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/private_home.h"

int main(int argc, char** argv) {
    static const PrivateHome home;
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
