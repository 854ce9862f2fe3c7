/*
 * Runs the tests once Google Mock is initialised and the framework registered.
 */
#include "morvana/Register.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Morvana::RegisterFramework();
    return RUN_ALL_TESTS();
}
