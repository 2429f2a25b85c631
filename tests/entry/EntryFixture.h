#pragma once

#include "support/LogFixture.h"

using EntryTest = LogTest;
