// The platform tests need a Qt application; they run without a display.
#include "platform/error_guard.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    versaro::TGuardedApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
