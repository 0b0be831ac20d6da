#pragma once

#include "framework/overlay/CompositionOverlayRegistry.h"
#include "tests/support/Testing.h"

namespace hx::overlay {

/// The registry lives for the whole run: a test that changes it puts the built-in table and the
/// hidden categories back as it found them, so that the order of the tests does not matter.
class RegistryChangingTest : public testing::Test
{
protected:
    void TearDown() override
    {
        for (const QString& category : registry.AllCategories())
            registry.SetCategoryHidden(category, false);
        RegisterBuiltInCompositionOverlays();
    }

    CompositionOverlayRegistry& registry = CompositionOverlayRegistry::Get();
};

} // namespace hx::overlay
