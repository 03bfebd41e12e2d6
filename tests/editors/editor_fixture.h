// The model every editor test starts from: the catalogue built, both sections at their
// defaults, Primary current, nothing modified, the main screen's state fresh.
#pragma once

#include <gtest/gtest.h>

#include "model/directive_catalogue.h"
#include "model/section_values.h"
#include "screen/screen_state.h"
#include "support/screen_state.h"

namespace zel {

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshScreens(); }
};

}  // namespace zel
