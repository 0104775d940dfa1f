// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the tests that read the engine's state: the state set up before each test and
// released after it, so that no test sees what another one's readings left.
#pragma once

#include <gtest/gtest.h>

#include "engine/stav.h"

namespace zorvilka::testy {

class CteniStavu : public ::testing::Test {
 protected:
  void SetUp() override { inicializuj(); }
  void TearDown() override { uvolni(); }
};

}  // namespace zorvilka::testy
