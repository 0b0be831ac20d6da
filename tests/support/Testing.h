#pragma once

// What nearly every test needs.

#include "tests/support/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/Waiting.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
