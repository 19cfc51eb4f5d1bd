#include <gtest/gtest.h>

#include "platform/core/menu.h"
#include "platform/core/resources.h"
#include "resources/velm_resources.h"

using namespace platform;

TEST(MainMenu, Registers) {
    RegisterVelmResources();
    ASSERT_NE(resources().menu(100), nullptr);
}
